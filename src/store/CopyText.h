#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A value in the text form of PostgreSQL's COPY: a backslash, a tab and the
// line breaks escaped, everything else as it stands.
inline void appendCopyText(QByteArray &out, QByteArrayView text)
{
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
}
