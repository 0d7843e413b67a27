#include "exchange/TextInput.h"

#include "platform/VarnelError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {
constexpr qint64 kChunk = 1 << 16;

// What Windows-1252 puts at 0x80..0x9F; the rest is Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromCp1252(const QByteArray &bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *out = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        out[i] = c >= 0x80 && c < 0xA0 ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    }
    return s;
}
// Where the line from `i` ends: the first '\n', '\r' or '\0', else `n`.
// Eight bytes are looked at a step while none of them is below 14 (the
// three are, as are a tab and the other control characters); then one at a
// time.
qsizetype lineEnd(const char *d, qsizetype i, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    while (i + 8 <= n) {
        quint64 w;
        memcpy(&w, d + i, sizeof w);
        if ((w - ones * 14) & ~w & highs)
            break;
        i += 8;
    }
    // One test a byte for most of them: '\n', '\r' and '\0' are all below 14.
    while (i < n && (uchar(d[i]) > '\r' || (d[i] != '\n' && d[i] != '\r' && d[i] != '\0')))
        ++i;
    return i;
}
} // namespace

TextInput::TextInput(const QString &path) : m_file(path), m_name(QFileInfo(path).fileName())
{
    const QFileInfo info(path);
    if (!info.isFile() || !m_file.open(QIODevice::ReadOnly))
        throw VarnelError(QCoreApplication::translate("TextInput", "Cannot open file %1")
                              .arg(info.absoluteFilePath()));
    rewind();
}

void TextInput::rewind()
{
    m_file.seek(0);
    m_buf.clear();
    m_pos = 0;
    m_eof = false;
    m_line = 0;
    m_kind = Plain;
    m_decoder.reset();
    const QByteArray head = m_file.peek(4);
    if (head.startsWith("\xEF\xBB\xBF")) {
        m_file.seek(3);
    } else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        m_kind = head.startsWith("\xFF\xFE") ? Utf16LE : Utf16BE;
        m_file.seek(2);
        m_decoder = std::make_unique<QStringDecoder>(
            m_kind == Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    }
}

bool TextInput::fill()
{
    if (m_eof)
        return false;
    const QByteArray raw = m_file.read(kChunk);
    if (raw.isEmpty()) {
        m_eof = true;
        return false;
    }
    const QByteArray bytes = m_decoder ? QString((*m_decoder)(raw)).toUtf8() : raw;
    if (m_decoder && m_decoder->hasError())
        throw VarnelError(QCoreApplication::translate(
                              "TextInput", "%1, line %2: the file is not readable UTF-16 text")
                              .arg(m_name)
                              .arg(m_line + 1));
    m_buf = m_buf.mid(m_pos) + bytes;
    m_pos = 0;
    return true;
}

bool TextInput::readLine(QByteArray &line, QByteArray *end)
{
    line.resize(0); // keeps the room it has
    if (end)
        end->clear();
    for (;;) {
        const char *d = m_buf.constData();
        const qsizetype n = m_buf.size();
        const qsizetype i = lineEnd(d, m_pos, n);
        if (i < n && d[i] == '\0')
            throw VarnelError(QCoreApplication::translate(
                                  "TextInput", "%1, line %2: the file holds binary data, not text")
                                  .arg(m_name)
                                  .arg(m_line + 1));
        // A CR at the very end of the buffer may be the first half of CRLF.
        if (i < n && !(d[i] == '\r' && i + 1 == n && !m_eof)) {
            const qsizetype had = line.size();
            line.resize(had + (i - m_pos));
            memcpy(line.data() + had, d + m_pos, size_t(i - m_pos));
            qsizetype after = i + 1;
            if (d[i] == '\r' && after < n && d[after] == '\n')
                ++after;
            if (end)
                *end = QByteArray(d + i, after - i);
            m_pos = after;
            ++m_line;
            return true;
        }
        line.append(d + m_pos, i - m_pos);
        m_pos = i;
        if (!fill()) {
            if (m_pos < m_buf.size()) { // a lone CR at the very end
                m_pos = m_buf.size();
                if (end)
                    *end = "\r";
            }
            if (line.isEmpty() && (!end || end->isEmpty()))
                return false;
            ++m_line;
            return true;
        }
    }
}

namespace {
// Whether the bytes hold at least one well-formed UTF-8 sequence of more
// than one byte: text written as UTF-8 in which a byte went wrong, rather
// than text in a one-byte character set.
bool hasUtf8Sequence(const QByteArray &bytes)
{
    const uchar *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = d[i];
        const int more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        if (more == 0 || c == 0xC0 || c == 0xC1)
            continue;
        bool ok = i + more < n;
        for (int k = 1; ok && k <= more; ++k)
            ok = i + k < n && (d[i + k] & 0xC0) == 0x80;
        if (ok)
            return true;
    }
    return false;
}

// UTF-8 with one replacement character for each byte that is not part of a
// well-formed sequence.
QString utf8Replacing(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const uchar *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = d[i];
        if (c < 0x80) {
            out += QChar(c);
            ++i;
            continue;
        }
        const int more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        bool ok = more > 0 && i + more < n;
        for (int k = 1; ok && k <= more; ++k)
            ok = i + k < n && (d[i + k] & 0xC0) == 0x80;
        if (ok) {
            QStringDecoder one(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString s = one(QByteArrayView(d + i, more + 1));
            if (!one.hasError()) { // also refuses overlong forms and surrogates
                out += s;
                i += more + 1;
                continue;
            }
        }
        out += QChar(QChar::ReplacementCharacter);
        ++i;
    }
    return out;
}
} // namespace

QString TextInput::decode(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    qsizetype i = 0;
    while (i < bytes.size() && uchar(d[i]) < 0x80)
        ++i;
    if (i == bytes.size())
        return QString::fromLatin1(bytes);
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return hasUtf8Sequence(bytes) ? utf8Replacing(bytes) : fromCp1252(bytes);
}

QString TextInput::decode(const QByteArray &bytes, const QByteArray &charset)
{
    if (charset.isEmpty())
        return decode(bytes);
    const QByteArray c = charset.toLower();
    if (c == "utf-8" || c == "utf8") {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString s = utf8(bytes);
        return utf8.hasError() ? utf8Replacing(bytes) : s;
    }
    if (c.isEmpty() || c == "us-ascii")
        return decode(bytes);
    if (c == "windows-1252" || c == "cp1252" || c == "iso-8859-1" || c == "latin1")
        return fromCp1252(bytes);
    QStringDecoder other(c.constData());
    if (other.isValid()) {
        const QString s = other(bytes);
        if (!other.hasError())
            return s;
    }
    return decode(bytes);
}
