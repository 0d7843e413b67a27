/*
 * Reads a letter file into a QTextDocument and writes one back as RTF. Loading hands the bytes to
 * RtfReader first; when it throws RtfError, the same bytes go through decodePlainText and into the
 * document as plain text. Saving resolves the path, asks SafeWrite whether it may be written, then
 * stores what RtfWriter produces. Failures leave as VarnelError from the small throwing helpers.
 */
#include "rtf/RichTextFile.h"

#include "rtf/RtfCodePage.h"
#include "rtf/RtfError.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "platform/InputFile.h"
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTextDocument>

// The default level is info, so the debug note on falling back to plain text stays silent unless
// the category is switched on.
Q_LOGGING_CATEGORY(lcRtfFile, "varnel.rtf", QtInfoMsg)

namespace {

QString fullPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

[[noreturn]] void failToLoad()
{
    throw VarnelError(QCoreApplication::translate("RichTextFile", "Failed to Load Stream"));
}

[[noreturn]] void failToSave()
{
    throw VarnelError(QCoreApplication::translate("RichTextFile", "Failed to Save Stream"));
}

[[noreturn]] void cannotCreate(const QString &path)
{
    throw VarnelError(
        QCoreApplication::translate("RichTextFile", "Cannot create file %1").arg(path));
}

} // namespace

void RichTextFile::load(const QString &path, QTextDocument *doc, bool *droppedPictures)
{
    loadBytes(
        InputFile::read(path, kSizeLimit, QCoreApplication::translate("RichTextFile", "a letter")),
        doc, droppedPictures);
}

void RichTextFile::loadBytes(const QByteArray &data, QTextDocument *doc, bool *droppedPictures)
{
    // It is cleared before reading, so a fallback to plain text reports no dropped pictures.
    if (droppedPictures)
        *droppedPictures = false;
    try {
        RtfReader::read(data, doc, droppedPictures);
        return;
    } catch (const RtfError &e) {
        qCDebug(lcRtfFile).noquote() << "Reading as plain text:" << e.message();
    }
    QString text;
    if (!decodePlainText(data, &text))
        failToLoad();
    // CRLF pairs go first. Turning lone CRs into newlines before them would make each CRLF two
    // line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc->setPlainText(text);
}

bool RichTextFile::decodePlainText(const QByteArray &data, QString *text)
{
    // The UTF-16 mark is tested before the NUL check, since UTF-16 text holds zero bytes. Its
    // first two bytes choose the byte order and are sliced off.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                         : QStringConverter::Utf16BE,
                             QStringConverter::Flag::Stateless);
        *text = utf16.decode(QByteArrayView(data).sliced(2));
        return !utf16.hasError();
    }
    if (data.contains('\0'))
        return false;
    QByteArrayView bytes(data);
    const bool bom = data.startsWith("\xEF\xBB\xBF");
    if (bom)
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    // Only unmarked bytes fall back to Windows-1252. With a UTF-8 mark, invalid sequences are kept
    // as the decoder gave them, and true is still returned.
    if (utf8.hasError() && !bom)
        decoded = RtfCodePage::fromAnsi(bytes.toByteArray());
    *text = decoded;
    return true;
}

void RichTextFile::save(const QString &path, const QTextDocument &doc)
{
    const QString full = fullPath(path);
    // The user named this file: a link of the user's own to a file of the
    // user's own is followed and the file it points to replaced, so the link
    // stays; other links and files of other users are refused.
    const auto links = SafeWrite::Links::FollowOwn;
    const auto folders = SafeWrite::Folders::Any;
    // The check runs before RtfWriter, so a refused path costs no conversion. SafeWrite's reason,
    // when it has one, is appended to the message.
    const SafeWrite::Result allowed = SafeWrite::check(full, links, folders);
    if (!allowed.ok()) {
        if (!allowed.reason().isEmpty())
            throw VarnelError(QCoreApplication::translate("RichTextFile", "Cannot create file %1")
                                  .arg(full) + QStringLiteral(": ") + allowed.reason());
        cannotCreate(full);
    }
    const QByteArray data = RtfWriter::write(doc);
    const SafeWrite::Result done = SafeWrite::write(full, data, links, folders);
    // CannotCreate is told apart here; every other write problem becomes Failed to Save Stream.
    if (done.problem == SafeWrite::Problem::CannotCreate)
        cannotCreate(full);
    if (!done.ok())
        failToSave();
}
