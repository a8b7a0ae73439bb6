#pragma once

#include "base/async/completer.h"
#include "ui/navigation/notices.h"
#include "ui/navigation/route_table.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace sv {

struct OpenOptions {
    /// A `Theme.name`; empty for the application's theme.
    QString theme;
    /// Closes the top screen in exchange, unless that is the first page.
    bool replace = false;
};

/// One account's stack of pages, dialogs and sheets, and its notices. Models reach it through `ScreenModel`.
class Navigator : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account's session owns it.")
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(sv::Notices* notices READ notices CONSTANT)

public:
    explicit Navigator(AccountSession& session);

    /// Ends when the destination closes: with its result, or with nothing if it was dismissed or has no
    /// owner.
    template <Route R>
    Task<std::optional<ResultOf<R>>> open(R route, OpenOptions options = {}) {
        return typed<ResultOf<R>>(openByName(R::name, std::move(route), std::move(options)));
    }
    Task<std::any> openByName(const QString& name, std::any route = {}, OpenOptions options = {});
    /// The same for what looks at the window from outside, such as the benchmark's probe: with the route's
    /// default arguments, or with those of `arguments`, a JSON object, for a route that reads them. False,
    /// and nothing opens, when the arguments are no object or the route reads none. No control calls it.
    Q_INVOKABLE bool openNamed(const QString& name, const QString& arguments = {});

    /// Closes `screen`, wherever it stands in the stack, and hands `result` to its caller.
    void close(const ScreenModel& screen, std::any result = {});
    /// The member's Back, which the top screen may refuse.
    Q_INVOKABLE void back();
    /// Closes everything above the first page, without asking.
    Q_INVOKABLE void popToRoot();
    /// The end of the account: the first page closes too, and nothing opens any more.
    void closeAll();

    bool canPop() const { return entries_.size() > 1; }
    /// Null while the stack is empty.
    ScreenModel* top() const;
    /// The route names from the first page to the top.
    QStringList names() const;
    /// Another page lies above `screen`. A dialog or a sheet does not cover.
    bool isCovered(const ScreenModel& screen) const;

    Notices* notices() { return &notices_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// After every push, pop and replacement.
    void stackChanged();
    /// Somebody asked for a destination, whether or not it has an owner.
    void requested(const QString& name, const std::any& route);

private:
    struct Entry {
        QString name;
        Presentation presentation;
        QString theme;
        std::shared_ptr<ScreenModel> screen;
        Completer<std::any> result;
    };

    template <typename Result>
    static Task<std::optional<Result>> typed(Task<std::any> closing) {
        std::any result = co_await closing;
        if (!result.has_value())
            co_return std::optional<Result>();
        co_return std::optional<Result>(std::in_place, std::any_cast<Result>(std::move(result)));
    }

    int indexOf(const ScreenModel& screen) const;
    void remove(int index, std::any result);

    AccountSession& session_;
    std::vector<Entry> entries_;
    Notices notices_;
    bool closed_ = false;
};

/// The source text for a destination that has no owner.
QString notAvailableText();

} // namespace sv
