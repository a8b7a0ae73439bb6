import QtQuick

Item {
    Text { text: "Starvale" }
}
