#pragma once

#include "base/files.h"
#include "core/auth/member_auth.h"
#include "routes/account_routes.h"
#include "support/basics/outside_world.h"
#include "support/basics/warnings.h"
#include "support/journey/journey.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace sv::test {

/// A journey after which no file of the member's and no log line may hold a password or a token.
class AccountJourney : public Journey {
protected:
    static constexpr auto password = "typed-2f7c9a1e";

    void TearDown() override {
        // The password above, and the forms of the sandbox's passwords and tokens.
        static const QRegularExpression secret(
            "(typed|star)-[0-9a-f]{8}|(sandbox|refresh|google)-[0-9a-f]{32}");
        for (const QString& line : loggedLines())
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        for (const QString& home : {machine.root.path(), QDir::homePath()}) {
            for (QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 files.hasNext();) {
                QFile file(files.next());
                if (!file.fileName().startsWith(machine.path("sandbox")) && file.open(QFile::ReadOnly))
                    EXPECT_FALSE(QString::fromLatin1(file.readAll()).contains(secret))
                        << file.fileName().toStdString();
            }
        }
        Journey::TearDown();
    }

    HttpClient& http() const { return service<HttpClient>(); }

    Json lastBody(const std::string& path) {
        const auto requests = sandbox.requests("POST", path);
        return requests.empty() ? Json() : Json::parse(requests.back().body);
    }
};

} // namespace sv::test
