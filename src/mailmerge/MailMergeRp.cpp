#include "mailmerge/MailMergeRp.h"

#include "mailmerge/MailMergeEdit.h"
#include "mailmerge/MergedLetter.h"
#include "reports/Report.h"
#include "reports/ReportBands.h"
#include "reports/ReportControls.h"
#include "reports/ReportLayouts.h"

#include "mailmerge/SeparatePdfs.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QTextEdit>

namespace {

// Prints nothing: notes, as the detail band prints, whose letter begins.
class LetterStart : public TRpPrintable
{
public:
    LetterStart(TRpCustomBand *band, std::shared_ptr<MergedLetterRun> run)
        : TRpPrintable(band), m_run(std::move(run))
    {
    }
    const std::shared_ptr<MergedLetterRun> &run() const { return m_run; }
    void prepare(TRpRunContext &ctx) override
    {
        TRpPrintable::prepare(ctx);
        m_run->letters.clear();
        m_run->person = MergeFields::Person();
    }
    void print(TRpRunContext &ctx, const QRectF &) override
    {
        m_run->person = MergeFields::Person(ctx.row);
        m_run->letters.append(
            {ctx.pageNumber, m_run->keepPeople ? m_run->person : MergeFields::Person()});
    }

private:
    std::shared_ptr<MergedLetterRun> m_run;
};

// "Dear", or the whole salutation line when it is not "Dear" and the name.
class GreetingLead : public TRpLabel
{
public:
    GreetingLead(TRpCustomBand *band, std::shared_ptr<MergedLetterRun> run)
        : TRpLabel(band), m_run(std::move(run))
    {
    }

protected:
    QString printedText(const TRpRunContext &ctx) const override
    {
        return m_run->greeting.standardLayout(ctx.row) ? caption()
                                                       : m_run->greeting.lineFor(ctx.row);
    }

private:
    std::shared_ptr<MergedLetterRun> m_run;
};

// The name and comma after "Dear"; nothing when the lead holds the whole line.
class GreetingName : public TRpExprMemo
{
public:
    GreetingName(TRpCustomBand *band, std::shared_ptr<MergedLetterRun> run)
        : TRpExprMemo(band), m_run(std::move(run))
    {
    }
    void print(TRpRunContext &ctx, const QRectF &bandArea) override
    {
        if (m_run->greeting.standardLayout(ctx.row))
            TRpExprMemo::print(ctx, bandArea);
    }

private:
    std::shared_ptr<MergedLetterRun> m_run;
};

// The editor's letter, its fields filled in for the person whose letter this
// is; a letter without fields prints straight from the editor's document.
class MergedBody : public TRpRichText
{
public:
    MergedBody(TRpCustomBand *band, std::shared_ptr<MergedLetterRun> run)
        : TRpRichText(band), m_run(std::move(run))
    {
    }
    void print(TRpRunContext &ctx, const QRectF &bandArea) override
    {
        m_shown = parentRichEdit();
        if (m_shown && MergedLetter::hasFields(*m_shown)) {
            m_filled = MergedLetter::fill(*m_shown, &m_run->person, m_run->greeting);
            m_shown = m_filled.get();
        }
        TRpRichText::print(ctx, bandArea);
    }
    void unprepare() override
    {
        TRpRichText::unprepare();
        m_filled.reset();
        m_shown = nullptr;
    }

protected:
    const QTextDocument *content() const override { return m_shown; }

private:
    std::shared_ptr<MergedLetterRun> m_run;
    const QTextDocument *m_shown = nullptr;
    std::unique_ptr<QTextDocument> m_filled;
};

} // namespace

std::shared_ptr<MergedLetterRun> TfmMailRp::buildLayout(TReport *report, ReportDataSet *data,
                                                        QTextDocument *body)
{
    auto run = std::make_shared<MergedLetterRun>();
    report->setDataSet(data);
    TRpPage &page = report->page();
    page.Orientation = QPageLayout::Portrait;
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 10;
    page.Columns = 1;
    page.ColumnSpace = 0;
    FontValue base;
    base.font = QFont(QStringLiteral("Arial"), 10);
    base.color = Qt::black;
    report->setFont(base);
    report->setOptions(FirstPageHeader | LastPageFooter);
    report->setPrintIfEmpty(true);
    report->setReportTitle(QString());
    TRpPrinterSettings &printer = report->printerSettings();
    printer.Copies = 1;
    printer.Duplex = false;
    printer.FirstPage = 0;
    printer.LastPage = 0;
    printer.OutputBin = obAuto;

    TRpBand *RpBand1 = report->addBand(rbDetail, 40.217);
    RpBand1->setName(QStringLiteral("RpBand1"));
    RpBand1->setColor(Qt::white);
    TRpBand *RpBand2 = report->addBand(rbPageFooter, 227.277);
    RpBand2->setName(QStringLiteral("RpBand2"));
    RpBand2->setColor(Qt::white);

    // The address block: a line whose field is empty disappears, but the
    // first two always keep their blank and so always hold their place.
    RpBand1->addControl<LetterStart>(0, 0, 0, 0, run)->setName(QStringLiteral("RpLetterStart"));
    auto *RpExprMemo1 = RpBand1->addControl<TRpExprMemo>(0.794, 0.529, 39.952, 28.840);
    RpExprMemo1->setName(QStringLiteral("RpExprMemo1"));
    RpExprMemo1->setLines(MergeFields::addressBlockExpressions());
    RpExprMemo1->setRemoveBlankLines(true);
    RpExprMemo1->setAutoSize(true);
    RpExprMemo1->setWordWrap(true);

    // "Dear" and the name apart, as they always were, or the whole line of
    // another salutation in "Dear"'s place.
    auto *RpLabel1 = RpBand1->addControl<GreetingLead>(0.794, 34.925, 7.408, 4.498, run);
    RpLabel1->setName(QStringLiteral("RpLabel1"));
    RpLabel1->setCaption(tr("Dear"));
    RpLabel1->setAutoSize(true);

    auto *RpExprMemo2 = RpBand1->addControl<GreetingName>(9.790, 34.925, 39.952, 4.498, run);
    RpExprMemo2->setName(QStringLiteral("RpExprMemo2"));
    RpExprMemo2->setLines({QStringLiteral("{Firstname +' '+Surname},")});
    RpExprMemo2->setRemoveBlankLines(false);
    RpExprMemo2->setAutoSize(true);
    // "Dear", a space and the name read as one line in any font: the name
    // moves right when a larger "Dear" would reach it.
    RpExprMemo2->setFollows(RpLabel1);
    // A larger font sets the whole address smaller before a line is lost.
    RpExprMemo1->setShrinkToHeight(true);

    for (TRpCustomLabel *c :
         {static_cast<TRpCustomLabel *>(RpExprMemo1), static_cast<TRpCustomLabel *>(RpLabel1),
          static_cast<TRpCustomLabel *>(RpExprMemo2)}) {
        c->setAlignment(taLeftJustify);
        c->setAlignToBand(false);
        c->setTransparent(false);
        c->setColor(Qt::white);
        // A larger font from "Match Font" must not take a line off the paper.
        c->setFence(&TRpCustomLabel::printableArea);
    }

    // The letter body is whatever the editor holds when the footer prints.
    auto *RpRichText1 = RpBand2->addControl<MergedBody>(0.794, 0.529, 188.119, 206.640, run);
    RpRichText1->setName(QStringLiteral("RpRichText1"));
    RpRichText1->setParentRichEdit(body);
    return run;
}

MergedLetterRun *TfmMailRp::runOf(const TReport &report)
{
    const TRpCustomBand *detail = report.findBand(rbDetail);
    if (!detail)
        return nullptr;
    for (const auto &c : detail->controls())
        if (auto *start = dynamic_cast<const LetterStart *>(c.get()))
            return start->run().get();
    return nullptr;
}

void TfmMailRp::addPrintLayout()
{
    ReportLayoutEntry letters;
    letters.name = QStringLiteral("letters");
    letters.description = QStringLiteral(QT_TRANSLATE_NOOP(
        "ReportLayouts", "the mail merge: one letter per person, the body from --body"));
    letters.makeWithBody = [](ReportDataSet *data, QTextDocument *body) {
        auto report = std::make_unique<TReport>();
        buildLayout(report.get(), data, body);
        return report;
    };
    ReportLayouts::add(std::move(letters));
}

TfmMailRp::TfmMailRp(ReportDataSet *data, QTextDocument *letter, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fmMailRp"));
    setWindowTitle(tr("Mail Merged"));
    m_report = new TReport(this);
    m_report->setObjectName(QStringLiteral("Report1"));
    m_run = buildLayout(m_report, data, letter);
    m_run->keepPeople = true;
    m_report->addPreviewCommand({QStringLiteral("SaveSeparatePdfs"),
                                 tr("Save as separate PDFs..."),
                                 [this](QWidget *preview, const PreparedReport &pages) {
                                     saveSeparately(preview, pages);
                                 }});
}

void TfmMailRp::saveSeparately(QWidget *parent, const PreparedReport &pages)
{
    // One dialog gives the folder and, as the file's name, the pattern the
    // files are named by.
    FileDialogRequest request;
    request.caption = tr("Save as separate PDFs");
    request.fileName = SeparatePdfs::defaultPattern();
    request.filters = QStringList{tr("PDF files (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = false;
    const QString chosen = Platform::dialogs().saveFile(parent, request);
    if (chosen.isEmpty())
        return;
    const QString folder = QFileInfo(chosen).absolutePath();
    const QString pattern = QFileInfo(chosen).fileName();
    QList<MergeFields::Person> people;
    for (const MergedLetterRun::Letter &l : m_run->letters)
        people << l.person;
    const QStringList names = SeparatePdfs::fileNames(people, pattern, m_run->greeting);
    const QStringList there = SeparatePdfs::existing(folder, names);
    if (!there.isEmpty()) {
        const int shown = 5;
        QString list = QStringList(there.mid(0, shown)).join(QStringLiteral("\n"));
        if (there.size() > shown)
            list += QStringLiteral("\n") + tr("and %1 more").arg(there.size() - shown);
        const QString question =
            tr("%n of the files are in %1 already:", nullptr, int(there.size())).arg(folder) +
            QStringLiteral("\n") + list + QStringLiteral("\n") + tr("Replace them?");
        if (Platform::dialogs().ask(parent, MsgKind::Confirm, question,
                                    {tr("Replace"), tr("Cancel")}) != 0)
            return;
    }
    SeparatePdfs::write(pages, m_run->letters, folder, names, pages.orientation);
    Platform::dialogs().message(
        parent, MsgKind::Information,
        tr("%n letter(s) saved in %1, one file each.", nullptr, int(names.size())).arg(folder),
        false);
}
