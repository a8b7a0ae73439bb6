#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace sv {

struct Member {
    QString id;
    QString email;
    QString displayName;
    bool emailVerified = false;
    /// How the member can sign in, such as "password" and "google.com".
    QStringList providers;

    bool operator==(const Member&) const = default;
};

/// Who is signed in. The sign-in service writes it, and every account check reads it.
class SignInState : public QObject {
    Q_OBJECT

public:
    const std::optional<Member>& member() const { return member_; }
    /// Empty for a guest.
    QString memberId() const { return member_ ? member_->id : QString(); }

    void publish(std::optional<Member> member);

signals:
    /// Another account, or new details of the same one.
    void changed();

private:
    std::optional<Member> member_;
};

} // namespace sv
