#pragma once

#include "base/http/http_message.h"
#include "base/settings.h"

namespace sv {

/// Where the cloud file store serves the bytes of `object`.
inline QUrl fileStoreAddress(const Settings::FileStore& store, const QString& object) {
    QUrl address =
        withPath(QUrl(store.url), "/v0/b/" + pathSegment(store.bucket) + "/o/" + pathSegment(object));
    address.setQuery("alt=media");
    return address;
}

} // namespace sv
