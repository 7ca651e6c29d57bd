// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// What a screen reader is told where Qt's own accessible interfaces say too
// little or the wrong thing: link labels are links, a value is labelled by its
// caption, a title drawn over a paragraph is read as part of it, and a text
// box's text holds none of the marks a document keeps between table cells.
//
// Each call marks the widget and replaces an interface Qt may already have
// made for it, so it may come at any time after the widget is built.
class LinkLabel;
class QComboBox;
class QLabel;
class QString;
class QTextEdit;
class QWidget;

namespace Accessibility {

// Role link, with a press action that does what a click does.
void exposeAsLink(LinkLabel *label);

// The value is labelled by the caption, and the caption labels the value.
void labelWith(QLabel *value, QLabel *caption);

// The part is drawn over another widget whose accessible name already says
// what the part shows: the part is left out of its parent's children. The
// parent must be a plain QWidget.
void leaveOutOfTree(QWidget *part);

// The box's text as read holds characters only: a table's cell marks read as
// a tab between cells of a row and a line break between rows, other
// non-characters as U+FFFD. Offsets stay those of the document.
void exposeCleanText(QTextEdit *box);

// A drop-down list is named by its accessible name and read with the entry
// chosen as its value and text; each new entry chosen while the list has the
// focus is announced.
void exposeAsChoiceList(QComboBox *list);

// What exposeCleanText reads for document text that starts at position start.
QString cleanDocumentText(const QTextEdit *box, int start, int end);

} // namespace Accessibility
