#pragma once

#include <QString>

class QWidget;

// Asked before a file is written over: "Replace letter.rtf? ..." with Yes
// and No, No the default. `holds` says what would be lost, as a sentence
// ("It holds 62 people."); empty says only that the file is there.
namespace ReplaceQuestion {
// True when nothing is at `path` yet or the user says Yes.
bool mayWrite(QWidget *parent, const QString &path, const QString &holds = QString());
} // namespace ReplaceQuestion
