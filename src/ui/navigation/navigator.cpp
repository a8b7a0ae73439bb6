/*
 * Keeps an account's screens as a list model, first page at row 0 and top screen last. Opening
 * looks up the route's destination, builds its model, adds a row and returns a task that ends when
 * the row is removed. All removals go through one function, which ends the screen and then
 * completes that task, so a caller is answered however its screen closes. Callers of that function
 * emit `stackChanged` themselves, once per operation.
 */
#include "ui/navigation/navigator.h"

#include "core/language/tr.h"
#include "ui/navigation/screen_model.h"

namespace sv {
namespace {

enum Role { ScreenRole = Qt::UserRole, PresentationRole, ThemeRole };

// An empty `std::any` is how "no answer" travels; `typed` turns it into an empty optional.
Task<std::any> noResult() {
    co_return std::any();
}

} // namespace

QString notAvailableText() {
    return translatable("이 버전에서는 사용할 수 없는 기능입니다.");
}

Navigator::Navigator(AccountSession& session)
    : session_(session), notices_(session.services().get<Clock>()) {}

Task<std::any> Navigator::openByName(const QString& name, std::any route, OpenOptions options) {
    if (closed_)
        return noResult();
    emit requested(name, route);
    const auto* destination = session_.services().get<RouteTable>().find(name);
    if (!destination) {
        notices_.show({sv::tr(notAvailableText())});
        return noResult();
    }

    // `shared_from_this` needs a session already held by a shared pointer, so nothing can open
    // while the session is being constructed.
    const auto screen = destination->makeModel(session_.shared_from_this(), std::move(route));
    // The first page is never replaced: with only that on the stack, the new screen is added above
    // it.
    if (options.replace && canPop())
        remove(rowCount() - 1, {});
    beginInsertRows({}, rowCount(), rowCount());
    entries_.push_back({name, destination->presentation, options.theme, screen});
    // Taken before `endInsertRows`, whose signal may run code that changes the stack and with it
    // what `back()` refers to.
    auto closing = entries_.back().result.task();
    endInsertRows();
    screen->begin(destination->view);
    emit stackChanged();
    return closing;
}

// Without arguments this returns true even for an unknown name, for which `openByName` shows a
// notice instead.
bool Navigator::openNamed(const QString& name, const QString& arguments) {
    if (arguments.isEmpty()) {
        openByName(name);
        return true;
    }
    const auto* destination = session_.services().get<RouteTable>().find(name);
    const std::optional<Json> read = parseJson(arguments.toUtf8());
    if (!destination || !destination->readRoute || !read || !read->is_object())
        return false;
    openByName(name, destination->readRoute(*read));
    return true;
}

void Navigator::close(const ScreenModel& screen, std::any result) {
    // Index -1 means the screen is no longer in the stack, so closing twice is harmless; index 0
    // is the first page, which only `closeAll` removes.
    const int index = indexOf(screen);
    if (index <= 0)
        return;
    remove(index, std::move(result));
    emit stackChanged();
}

void Navigator::back() {
    if (!canPop())
        return;
    const auto screen = entries_.back().screen;
    if (screen->mayGoBack())
        close(*screen);
}

void Navigator::popToRoot() {
    if (!canPop())
        return;
    while (canPop())
        remove(rowCount() - 1, {});
    emit stackChanged();
}

void Navigator::closeAll() {
    // Set before the loop, so that a page or a caller reacting to the closing cannot open anything
    // new.
    closed_ = true;
    while (!entries_.empty())
        remove(rowCount() - 1, {});
    notices_.clear();
    emit stackChanged();
}

void Navigator::remove(int index, std::any result) {
    // The copy keeps the screen and its completer alive after the erase. The row is gone before
    // the caller is answered, so code that resumes sees the stack without it.
    const Entry entry = entries_[index];
    beginRemoveRows({}, index, index);
    entries_.erase(entries_.begin() + index);
    endRemoveRows();
    entry.screen->end();
    entry.result.complete(std::move(result));
}

ScreenModel* Navigator::top() const {
    return entries_.empty() ? nullptr : entries_.back().screen.get();
}

QStringList Navigator::names() const {
    QStringList names;
    for (const Entry& entry : entries_)
        names.append(entry.name);
    return names;
}

bool Navigator::isCovered(const ScreenModel& screen) const {
    const int index = indexOf(screen);
    // A screen not in the stack counts as covered. With page A, page B and a dialog on top, A is
    // covered by B, but B is not covered.
    return index < 0 || std::any_of(
                            entries_.begin() + index + 1, entries_.end(),
                            [](const Entry& above) {
                                return above.presentation != Presentation::Dialog &&
                                       above.presentation != Presentation::Sheet;
                            });
}

int Navigator::indexOf(const ScreenModel& screen) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.screen.get() == &screen; });
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

int Navigator::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant Navigator::data(const QModelIndex& index, int role) const {
    // The index must belong to a present row; `at` throws for any other.
    const Entry& entry = entries_.at(index.row());
    if (role == ScreenRole)
        return QVariant::fromValue(entry.screen.get());
    if (role == ThemeRole)
        return entry.theme;
    // Any role other than the screen and the theme ends up here, so `PresentationRole` needs no
    // test of its own.
    return entry.presentation == Presentation::Dialog     ? "dialog"
           : entry.presentation == Presentation::Sheet    ? "sheet"
           : entry.presentation == Presentation::Embedded ? "embedded"
                                                          : "page";
}

QHash<int, QByteArray> Navigator::roleNames() const {
    return {{ScreenRole, "screen"}, {PresentationRole, "presentation"}, {ThemeRole, "themeName"}};
}

} // namespace sv
