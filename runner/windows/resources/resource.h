#pragma once

#define IDI_STARVALE 101
