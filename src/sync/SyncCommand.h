#pragma once

#include <QStringList>

class QTextStream;

// varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]
//                       [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]
// Links the book to a CardDAV address book (with URL) and syncs it (always),
// printing what came in, went out, was deleted and what conflicted. The
// password comes from --password-file, else VARNEL_DAV_PASSWORD, else a
// prompt on the terminal; it is never written anywhere.
namespace SyncCommand {
int run(const QStringList &args, QTextStream &out, QTextStream &err);
}
