#pragma once

#include "platform/FontValue.h"
#include "reports/AddressFormat.h"
#include "reports/LayoutFont.h"
#include "reports/Report.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class ReportDataSet;

// An envelope size: its name and its long and short side in mm.
struct EnvelopeSize
{
    QString name;
    qreal longSide = 0, shortSide = 0;
};

// What an envelope carries besides the recipient.
struct EnvelopeOptions
{
    QStringList returnAddress; // printed top left when not empty
    FontValue font = arial(11); // the recipient's address; the return address a little smaller
    AddressStyle address;
};

namespace Envelopes {
// DL, C4, C5, C6, C6/5, B4, B5, US #10, #9 and Monarch.
const QVector<EnvelopeSize> &sizes();
// A size by its name, any letter case ("dl", "#10", "US #10", "Monarch"), or
// a custom size "WIDTHxHEIGHT" in mm ("220x110"); false when neither.
bool find(const QString &name, EnvelopeSize *size);
FontValue defaultFont();
// The return address as kept in a file or typed: its lines without the empty
// ones at either end, at most eight.
QStringList returnAddressLines(const QString &text);

// One envelope per person, laid across, the address below the middle and
// left of the stamp; the return address, if any, top left. The address memo
// is RpExprMemo1, as on the label sheets.
std::unique_ptr<TReport> make(const EnvelopeSize &size, ReportDataSet *data,
                              const EnvelopeOptions &options);
// Where the recipient's address goes on the envelope laid across, in mm from
// its top-left corner, and where the return address goes.
QRectF addressArea(const EnvelopeSize &size);
QRectF returnArea(const EnvelopeSize &size);
} // namespace Envelopes
