#pragma once

#include "ui/navigation/screen_part.h"

namespace sv {

/// Behind `GlamMemberOnly`. Until it is complete, its visitor is neither a member nor a guest.
class MemberGate : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool member READ isMember NOTIFY changed)
    Q_PROPERTY(bool guest READ isGuest NOTIFY changed)

public:
    bool isMember() const;
    bool isGuest() const { return isComponentComplete() && !isMember(); }

    Q_INVOKABLE void signIn();

protected:
    void componentComplete() override;
};

} // namespace sv
