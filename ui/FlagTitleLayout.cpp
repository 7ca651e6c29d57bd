// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "FlagTitleLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

FlagTitleFit fitFlagTitle(const QFont &paragraphFont, const QFont &titleFont, int paragraphLeft, int paragraphWidth,
                          const QString &paragraph, qsizetype prefixLength, qsizetype runLength, const QString &title,
                          int designLeft)
{
    FlagTitleFit fit;
    if (title.isEmpty() || runLength <= 0) {
        fit.left = designLeft;
        return fit;
    }

    // Lay the paragraph out as the label does: word-wrapped to its width.
    QTextLayout layout(paragraph, paragraphFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Keep the shaped glyphs: measuring the run below would shape the
    // whole paragraph again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid())
        first.setLineWidth(paragraphWidth);
    layout.endLayout();
    if (!first.isValid())
        return fit;

    fit.onFirstLine = first.textLength() > prefixLength + runLength;
    const qreal runStart = first.cursorToX(int(prefixLength));
    const qreal runEnd = first.cursorToX(int(prefixLength + runLength));
    const int start = paragraphLeft + int(std::ceil(runStart));
    const qreal room = paragraphLeft + runEnd - start;

    // The design's position stands when the title fits there.
    const qreal width = QFontMetricsF(titleFont).horizontalAdvance(title);
    if (designLeft >= start && designLeft + width <= paragraphLeft + runEnd) {
        fit.left = designLeft;
        return fit;
    }
    fit.left = start;
    if (width > room) {
        // Spread the shortfall over the gaps between letters, rounded down to
        // a sixteenth of a pixel so the title never runs into the description.
        const qreal perLetter = (room - width) / title.size();
        fit.letterSpacing = std::floor(perLetter * 16.0) / 16.0;
    }
    return fit;
}
