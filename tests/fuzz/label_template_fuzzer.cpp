// Feeds any bytes to the reader of gLabels' template files, as a file of the
// label library, and lays out every product it accepts: each sheet's labels
// and the room for the address on them. An input must end in products or in
// messages, never in a crash, a hang, a sanitizer report or a wild allocation.
#include "reports/LabelTemplate.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    LabelLibrary library;
    library.readXml(input, QStringLiteral("fuzz-templates.xml"));
    library.resolveEquivalents();
    int looked = 0;
    for (const LabelTemplate &t : std::as_const(library.templates)) {
        const QVector<QRectF> labels = t.labelRects();
        if (labels.size() != t.labelCount() || labels.isEmpty() || labels.size() > 1000)
            std::abort();
        const QRectF area = t.textArea();
        if (!std::isfinite(area.width()) || !std::isfinite(area.height()) || area.width() < 0 ||
            area.height() < 0)
            std::abort();
        if (++looked <= 10)
            library.find(t.name());
    }
    library.search(QStringLiteral("avery 51"));
    return 0;
}
