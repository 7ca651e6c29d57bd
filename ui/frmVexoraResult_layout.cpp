// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The result window's layout: positions in twips, fonts and colours as designed.
#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "Controls.h"
#include "FocusedButtonEnter.h"
#include "ImageList.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "PlainPasteBoxes.h"
#include "Promotion.h"
#include "engine/ReadingComposer.h"
#include "engine/SignCatalogue.h"
#include "frmVexoraResult.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

namespace {
QWidget *addPage(QWidget *parent, const char *name, const QString &accessibleName, const QRect &place)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setAccessibleName(accessibleName);
    Controls::setBackground(page, Colors::Black);
    page->setGeometry(place);
    return page;
}

// A label of the design that sizes itself to its text.
QLabel *addAutoLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &color,
                     int left, int top)
{
    auto *label = new AutoSizeLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    Controls::setTextColor(label, color);
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    return label;
}

QTextEdit *addTraitBox(QWidget *parent, int index, int left, const QString &accessibleName)
{
    auto *box = new PlainPasteTextEdit(parent);
    box->setObjectName(QStringLiteral("txtTraits_%1").arg(index));
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setFont(Controls::verdana(8.25));
    box->setAccessibleName(accessibleName);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Colors::Black);
    pal.setColor(QPalette::Text, Colors::LightOrange);
    box->setPalette(pal);
    box->document()->setDocumentMargin(2);
    // Read-only: a replaced reading would be kept for an undo nobody can do.
    box->document()->setUndoRedoEnabled(false);
    Controls::place(box, left, 4080, 4215, 735);
    return box;
}
} // namespace

void frmVexoraResult::setupLayout()
{
    setObjectName(QStringLiteral("frmVexoraResult"));
    setWindowTitle(Controls::programTitle());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    QWidget *client = Controls::addBlackClientArea(this, 8880, 6630);

    Label61 = Promotion::addForumLink(client, 1433, 0, 6015, 435, Colors::White);

    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setFont(Controls::verdana(8.25, true));
    TS->setDrawBase(false);
    TS->setExpanding(false);
    TS->addTab(QCoreApplication::translate("frmVexoraResult", "Sun Sign Details"));
    TS->addTab(QCoreApplication::translate("frmVexoraResult", "Vexora Details"));
    TS->setAccessibleName(QCoreApplication::translate("frmVexoraResult", "Reading pages"));
    // Tabs in the system's colours, as a tab strip is drawn on any background.
    // Every role is set on purpose, or the black of the window would show through.
    QPalette tabs = TS->palette();
    const QPalette system = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        tabs.setColor(r, system.color(r));
    }
    TS->setPalette(tabs);
    // The design's strip reaches under the pages; only its row of tabs matters,
    // and Qt draws a tab as tall as the bar, so the bar is one row high.
    const QRect strip = Twips::rect(0, 500, 8895, 2895);
    TS->setGeometry(strip.x(), strip.y(), strip.width(), TS->sizeHint().height());
    // The pages begin below the whole row of tabs (the design's 300 twips are
    // a shorter row than Qt's) and end where the design's pages end.
    QRect pageRect = Twips::rect(0, 800, 8895, 4935);
    pageRect.setTop(std::max(pageRect.top(), TS->geometry().bottom() + 1));

    // Sun sign page.
    picSunSign = addPage(client, "picSunSign", QCoreApplication::translate("frmVexoraResult", "Sun Sign Details"),
                         pageRect);
    const std::array<QString, 12> captions = readingCaptions();
    auto addCaption = [&](int i) {
        const QString name = QStringLiteral("lblCaption_%1").arg(i);
        const QString &text = captions[size_t(i)];
        if (i == ReadingPlace::FamousPeople) {
            lblCaption[i] = Controls::addLabel(picSunSign, "", text, Controls::verdana(8.25, true), Colors::Orange,
                                               Qt::AlignLeft | Qt::AlignTop, true);
            lblCaption[i]->setObjectName(name);
            Controls::place(lblCaption[i], 120, 120 + 360 * 9, 2175, 435);
        } else {
            const int left = i == ReadingPlace::NegativeTraits ? 4560 : 120;
            const int top = i < ReadingPlace::OneLineFacts ? 120 + 360 * i : 3840;
            lblCaption[i] = addAutoLabel(picSunSign, name, text, Controls::verdana(8.25, true), Colors::Orange, left,
                                         top);
        }
    };

    const char *designValues[] = {"Sagittarius",
                                  "Earth",
                                  "Neptune and Jupiter",
                                  "8, 2",
                                  "Burgundy and Black",
                                  "Wednesday",
                                  "Aries, Sagittarius",
                                  "Aquamarine",
                                  "Cardinal"};
    // Each caption is made just before what it names: a screen reader goes
    // through the page in that order and hears each caption with its value.
    for (int i = 0; i < ReadingPlace::OneLineFacts; ++i) {
        addCaption(i);
        lblResult[i] = addAutoLabel(picSunSign, QStringLiteral("lblResult_%1").arg(i),
                                    QString::fromLatin1(designValues[i]), Controls::verdana(8.25, i == 0),
                                    i == 0 ? Colors::Orange : Colors::LightOrange, 2520, 120 + 360 * i);
    }
    addCaption(ReadingPlace::FamousPeople);
    QLabel *&famous = lblResult[ReadingPlace::FamousPeople];
    famous = Controls::addLabel(picSunSign, "lblResult_9", SignCatalogue::instance()[Capricorn].famousPeople,
                                Controls::verdana(8.25), Colors::LightOrange, Qt::AlignLeft | Qt::AlignTop, true);
    // Two lines of the longest list need a little more than the design's 375.
    Controls::place(famous, 2520, 3360, 6165, 465);
    for (int i = 0; i < ReadingPlace::Facts; ++i)
        Accessibility::labelWith(lblResult[i], lblCaption[i]);

    addCaption(ReadingPlace::PositiveTraits);
    txtTraits[0] = addTraitBox(picSunSign, 0, 120, QCoreApplication::translate("frmVexoraResult", "Positive traits"));
    addCaption(ReadingPlace::NegativeTraits);
    txtTraits[1] = addTraitBox(picSunSign, 1, 4560, QCoreApplication::translate("frmVexoraResult", "Negative traits"));

    picSign = new PictureBox(PictureBox::Mode::Natural, picSunSign);
    picSign->setObjectName(QStringLiteral("picSign"));
    Controls::place(picSign, 5775, 120, 3000, 3000);

    // Flag page.
    picFlags = addPage(client, "picFlags", QCoreApplication::translate("frmVexoraResult", "Vexora Details"), pageRect);
    lblResult[FlagParagraph] = Controls::addLabel(picFlags, "lblResult_10", QString(), Controls::verdana(8.25),
                                                  Colors::LightOrange, Qt::AlignLeft | Qt::AlignTop, true);
    Controls::place(lblResult[FlagParagraph], 240, 240, 5880, 4395);
    lblTemp = addAutoLabel(picFlags, QStringLiteral("lblTemp"), QStringLiteral("Label1"), Controls::verdana(8.25),
                           Colors::Orange, 1800, 240);
    // The paragraph's accessible name reads the title in its gap.
    Accessibility::leaveOutOfTree(lblTemp);
    imgFlag = new PictureBox(PictureBox::Mode::Stretched, picFlags);
    imgFlag->setObjectName(QStringLiteral("imgFlag"));
    Controls::place(imgFlag, 6360, 240, 2205, 2205);

    cmdExit = new QPushButton(QCoreApplication::translate("frmVexoraResult", "E&xit"), client);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Controls::place(cmdExit, 6700, 6015, 1005, 345);
    cmdBack = new QPushButton(QCoreApplication::translate("frmVexoraResult", "&Back"), client);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    Controls::place(cmdBack, 7770, 6015, 1005, 345);
    for (QPushButton *button : {cmdExit, cmdBack})
        button->setFont(Controls::verdana(8.25));
    answerEnterWhenFocused({cmdExit, cmdBack});

    const Promotion::BrandLabels brand = Promotion::addBrandFrame(client, 0, 5750, 6465, 855, 120, 165, 6225, 650,
                                                                  Colors::White, Colors::Black);
    fraFullBrand = brand.frame;
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;

    // Focus order: Back, negative traits, positive traits, tab strip, Exit.
    setTabOrder(cmdBack, txtTraits[1]);
    setTabOrder(txtTraits[1], txtTraits[0]);
    setTabOrder(txtTraits[0], TS);
    setTabOrder(TS, cmdExit);

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = Controls::addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&File"), "mnuFile");
    mnuPrint = Controls::addMenuItem(mnuFile, QT_TRANSLATE_NOOP("Menus", "&Print"), "mnuPrint");
    mnuBack = Controls::addMenuItem(mnuFile, QT_TRANSLATE_NOOP("Menus", "&Back"), "mnuBack");
    mnuFileSep1 = Controls::addMenuSeparator(mnuFile, "mnuFileSep1");
    mnuExit = Controls::addMenuItem(mnuFile, QT_TRANSLATE_NOOP("Menus", "E&xit"), "mnuExit");
    m_help = addHelpMenu(bar, "mnuHelpSep1", "mnuHelpSep2");
    mnuHelp = m_help.menu;
    mnuOnline = m_help.online;
    mnuVisit = m_help.visit;
    mnuHelpSep1 = m_help.separator1;
    mnuUpdate = m_help.update;
    mnuHelpSep2 = m_help.separator2;
    mnuAbout = m_help.about;
    mnuDonate = m_help.donate;

    // Design-time pictures: the Aquarius sign and flag.
    picSign->setPicture(&ImageList::signs(), 11);
    imgFlag->setPicture(&ImageList::flags(), 11);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
