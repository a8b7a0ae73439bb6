/*
 * Gives the makeup screens a client that is made on first use, and lists whose shape is checked.
 */
#include "account/makeup/makeup_screen.h"

#include "ui/clients/beauty_client.h"

namespace sv {

BeautyApi& MakeupScreen::beauty() {
    if (!beauty_)
        beauty_ = beautyClientFor(*this);
    return *beauty_;
}

Task<Json> MakeupScreen::records(QString path, std::string key) {
    const Json answer = co_await beauty().request(path);
    const Json& list = valueAt(answer, key);
    // A null list passes, but a single element that is not an object fails the whole read.
    if (!list.is_null() && !(list.is_array() && std::ranges::all_of(list, &Json::is_object)))
        throw FormatError("The records are not a list of objects.");
    co_return Json(listAt(answer, key));
}

} // namespace sv
