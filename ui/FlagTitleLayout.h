// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QFont>
#include <QString>

// Where the bold flag title goes over the run of blanks in the flag
// paragraph. The design's twip positions fit its own font; with another font
// the title is put where the prefix ends, and drawn a little tighter when the
// bold capitals are wider than the blanks left for them.
struct FlagTitleFit
{
    int left = 0;              // pixels, in the paragraph's parent
    qreal letterSpacing = 0.0; // absolute spacing to add per character, pixels
    bool onFirstLine = true;   // prefix, blanks and description start on line one
};

FlagTitleFit fitFlagTitle(const QFont &paragraphFont, const QFont &titleFont, int paragraphLeft, int paragraphWidth,
                          const QString &paragraph, qsizetype prefixLength, qsizetype runLength, const QString &title,
                          int designLeft);
