#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace sv {

class CorvelStore;

/// One of the three questions that the coaches ask before a styled photo is made.
struct ConsultationQuestion {
    QString coach;
    QString question;
    QStringList options;
    QString reply;
    /// How the summary and the consultation text name it.
    QString name;
};

inline constexpr auto imageConsultationKey = "imageConsultationV1";

/// Mood, expression and framing, in this order.
const std::array<ConsultationQuestion, 3>& imageConsultationQuestions();

/// The three answers: an entry that is not exactly one of its question's options reads as empty.
QStringList imageAnswers(const CorvelStore& store);

/// The member's wish with the consultation appended. Throws `StateError` when the two together pass 240
/// UTF-16 units; its message says how long the wish may be.
QString consultationWish(const CorvelStore& store, const QString& wish);
/// The same, for answers already read.
QString consultationWish(const QStringList& answers, const QString& wish);

} // namespace sv
