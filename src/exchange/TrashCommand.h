#pragma once

#include <QStringList>

class QTextStream;

// varnel-book trash BOOK: lists the people deleted from the book in the last
// thirty days, one a line: the entry's number, the time of the delete (UTC),
// the name, the town and the UID, separated by tabs.
// varnel-book restore BOOK ID...: brings those people back, with their UIDs.
namespace TrashCommand {
bool handles(const QStringList &args);
int run(const QStringList &args, QTextStream &out, QTextStream &err);
} // namespace TrashCommand
