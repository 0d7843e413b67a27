/*
 * Splits the pages of one merged run into one PDF per letter, after giving each person a distinct
 * file name. write pairs names[i] with letters[i], so the names must come from the same people in
 * the same order.
 */
#include "mailmerge/SeparatePdfs.h"

#include "reports/PreparedReport.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace SeparatePdfs {

QString defaultPattern()
{
    return QStringLiteral("\u00ABSurname\u00BB \u00ABFirstname\u00BB.pdf");
}

QStringList fileNames(const QList<MergeFields::Person> &people, const QString &pattern,
                      const MergeFields::Greeting &greeting)
{
    QStringList names;
    QSet<QString> taken;
    for (const MergeFields::Person &p : people) {
        const QString name = MergeFields::fileNameFor(pattern, &p, greeting);
        QString unique = name;
        // fileNameFor always ends a name in ".pdf", so chopping four characters leaves the stem.
        const QString stem = name.chopped(4); // ".pdf"
        // Compared in lower case: if "Able Ann.pdf" is taken, a second "able ann.pdf" becomes
        // "able ann (2).pdf" and a third becomes "(3)".
        for (int n = 2; taken.contains(unique.toLower()); ++n)
            unique = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
        taken.insert(unique.toLower());
        names << unique;
    }
    return names;
}

QStringList existing(const QString &folder, const QStringList &names)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString &n : names)
        if (QFileInfo::exists(dir.filePath(n)))
            found << n;
    return found;
}

void write(const PreparedReport &pages, const QList<MergedLetterRun::Letter> &letters,
           const QString &folder, const QStringList &names, QPageLayout::Orientation orientation)
{
    const QDir dir(folder);
    for (int i = 0; i < letters.size() && i < names.size(); ++i) {
        // Page numbers start at 1. Each letter runs to the page before the next letter's first
        // page, and the last letter runs to the end: letters on pages 1 and 3 of 4 give pages 1–2
        // and 3–4.
        const int first = letters.at(i).page;
        const int end = i + 1 < letters.size() ? letters.at(i + 1).page : pages.pages.size() + 1;
        PdfPageWriter pdf(dir.filePath(names.at(i)), QString(), orientation);
        for (int p = first; p < end && p <= pages.pages.size(); ++p)
            pdf.addPage(pages.pages.at(p - 1));
        pdf.finish();
    }
}

} // namespace SeparatePdfs
