// Every text of the window fits its control in the font the control really uses, and no two
// controls cover each other, on each page of the options area.
//
// A label keeps two pixels of air before whatever follows it on its row. Two overlaps are
// deliberate: each mode's radio button lies over the title of its group box, whose five blanks
// leave the gap in the frame where it sits. Labels without text show nothing and take no mouse,
// so they may lie anywhere.

#include "MainUnit/widgets/ImageView.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "MainUnit/widgets/SpinButton.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/FormatValue.h"
#include "surface/Canvas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextBlock>

namespace {

// The widest number a field or readout shows: four digits, a sign and a five-digit exponent.
QString widestNumber() {
    return QString::fromStdString(FormatValue(-1.094E-4950L, '.'));
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The rectangle a line edit writes its text in, as QLineEdit paints it: the style's contents
// rectangle less the text margins and two pixels on either side.
QRect lineEditTextRect(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

// Empty when the text's size fits the room; otherwise what was needed.
QString sizeFault(const QString& text, QSize needed, QSize room) {
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString lineEditFault(const QLineEdit* edit, const QString& widest) {
    const QFontMetrics fm(edit->font());
    // One more pixel for the cursor after the last character.
    const QSize needed(fm.horizontalAdvance(widest) + 1, fm.height());
    return sizeFault(widest, needed, lineEditTextRect(edit).size());
}

// Check boxes and radio buttons: the indicator, its spacing and the caption, as the style sizes
// them. Push buttons: the caption inside the style's frame and margins.
QString buttonFault(const QAbstractButton* button) {
    const QSize caption = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    QSize needed(button->sizeHint().width(), caption.height());
    if (qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        needed = button->size() - room.size() + caption;
    }
    return sizeFault(button->text(), needed, button->size());
}

QString labelFault(const QLabel* label) {
    const QSize text = QFontMetrics(label->font()).size(Qt::TextShowMnemonic, label->text());
    return sizeFault(label->text(), text, label->size());
}

// The title as far as it shows: trailing blanks only carry the frame's gap along.
QString groupBoxFault(const QGroupBox* box) {
    const QString title = box->title();
    QString shown = title;
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    if (shown.trimmed().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int right = label.left() + QFontMetrics(box->font()).horizontalAdvance(shown);
    if (right <= box->width())
        return {};
    return QStringLiteral("title ends at %1, box is %2 wide").arg(right).arg(box->width());
}

QString memoFault(const QPlainTextEdit* memo) {
    const QFontMetrics fm(memo->font());
    int widest = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        widest = qMax(widest, fm.horizontalAdvance(b.text()));
    const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
    if (widest <= room)
        return {};
    return QStringLiteral("a line needs %1, has %2").arg(widest).arg(room);
}

bool showsNothing(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull();
}

// The pairs that overlap on purpose.
bool deliberateOverlap(const Window& w, const QWidget* a, const QWidget* b) {
    const auto pair = [&](const QWidget* x, const QWidget* y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    return pair(w->tsVisuals->rbRender, w->tsVisuals->gbRender) ||
           pair(w->tsVisuals->rbWireframe, w->tsVisuals->gbWireframe);
}

// The controls of the form, not the inner parts of Qt's composite widgets.
bool isFormControl(const Window& w, const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const QWidget* containers[] = {w.form.get(),
                                   w->pMain,
                                   w->pStatus,
                                   w->tsEq,
                                   w->tsVisuals,
                                   w->tsViews,
                                   w->tsVisuals->gbRender,
                                   w->tsVisuals->gbWireframe,
                                   w->tsViews->gbDefSet};
    return std::find(std::begin(containers), std::end(containers), parent) != std::end(containers);
}

class Inspection {
public:
    explicit Inspection(const Window& w) : w_(w) {}

    QStringList faults() {
        QList<QWidget*> controls;
        for (QWidget* widget : w_->findChildren<QWidget*>())
            if (widget->isVisible() && isFormControl(w_, widget) && !showsNothing(widget))
                controls << widget;
        for (QWidget* control : controls)
            checkText(control);
        for (int i = 0; i < controls.size(); ++i) {
            checkInsideParent(controls[i]);
            for (int j = i + 1; j < controls.size(); ++j)
                checkApart(controls[i], controls[j]);
        }
        return faults_;
    }

private:
    void add(const QWidget* w, const QString& fault) {
        if (!fault.isEmpty())
            faults_ << nameOf(w) + ": " + fault;
    }

    void checkText(const QWidget* control) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            add(edit, lineEditFault(edit, widestTextOf(edit)));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            add(button, button->text().isEmpty() ? QString() : buttonFault(button));
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            add(label, labelFault(label));
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            add(box, groupBoxFault(box));
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
            add(memo, memoFault(memo));
    }

    // The equation field scrolls long texts by design, and the disabled one shows nothing; both
    // must still be tall enough for a line.
    QString widestTextOf(const QLineEdit* edit) const {
        if (edit == w_->eEq || edit == w_->tsViews->eDefSetEq)
            return QStringLiteral("x");
        if (edit->maxLength() <= 2)
            return QString(edit->maxLength(), QLatin1Char('0'));
        return widestNumber();
    }

    void checkInsideParent(const QWidget* control) {
        const QRect room = control->parentWidget()->rect();
        if (!room.contains(control->geometry()))
            add(control, QStringLiteral("reaches out of its parent"));
    }

    void checkApart(const QWidget* a, const QWidget* b) {
        if (a->parentWidget() != b->parentWidget() || deliberateOverlap(w_, a, b))
            return;
        const QRect common = withAir(a).intersected(withAir(b));
        if (!common.isEmpty())
            add(a, QStringLiteral("overlaps %1 by %2 x %3")
                       .arg(nameOf(b))
                       .arg(common.width())
                       .arg(common.height()));
    }

    // A label keeps some air after its text, so that it never touches the control it names.
    static QRect withAir(const QWidget* control) {
        constexpr int LabelGap = 2;
        const bool label = qobject_cast<const QLabel*>(control) != nullptr;
        return control->geometry().adjusted(0, 0, label ? LabelGap : 0, 0);
    }

    const Window& w_;
    QStringList faults_;
};

// The names the failure messages use.
void nameControls(const Window& w) {
    const TForm1& f = *w.form;
    const EquationPage& equation = *f.tsEq;
    const VisualsPage& visuals = *f.tsVisuals;
    const ViewsPage& views = *f.tsViews;
#define NAMED(owner, control) std::pair<QWidget*, const char*>(owner.control, #control)
    const std::pair<QWidget*, const char*> names[] = {NAMED(f, laBeta),
                                                      NAMED(f, laX),
                                                      NAMED(f, laY),
                                                      NAMED(f, laZ),
                                                      NAMED(f, laZIsEqual),
                                                      NAMED(f, eEq),
                                                      NAMED(f, bDraw),
                                                      NAMED(equation, laSupOp),
                                                      NAMED(equation, mSupOp),
                                                      NAMED(equation, laSupCon),
                                                      NAMED(equation, mSupCon),
                                                      NAMED(equation, laSupFun),
                                                      NAMED(equation, mSupFun),
                                                      NAMED(equation, laResult),
                                                      NAMED(equation, bIntegrate),
                                                      NAMED(visuals, rbRender),
                                                      NAMED(visuals, rbWireframe),
                                                      NAMED(visuals, gbRender),
                                                      NAMED(visuals, gbWireframe),
                                                      NAMED(visuals, bVisualsUpdate),
                                                      NAMED(visuals, cbrrColDifVal),
                                                      NAMED(visuals, cbrrShwPosVal),
                                                      NAMED(visuals, cbrrShwNegVal),
                                                      NAMED(visuals, cbrrShwDefSet),
                                                      NAMED(visuals, cbrrSmthBnds),
                                                      NAMED(visuals, cbBasAllVis),
                                                      NAMED(visuals, cbShwPrg),
                                                      NAMED(visuals, larrBaseSize),
                                                      NAMED(visuals, merrBaseSize),
                                                      NAMED(visuals, sbrrBaseSize),
                                                      NAMED(visuals, laGridDens1),
                                                      NAMED(visuals, merrGrdDns),
                                                      NAMED(visuals, sbrrGrdDns),
                                                      NAMED(visuals, cbwfColDifVal),
                                                      NAMED(visuals, cbwfShwPosVal),
                                                      NAMED(visuals, cbwfShwNegVal),
                                                      NAMED(visuals, cbwfShwDefSet),
                                                      NAMED(visuals, cbwfShwRngBox),
                                                      NAMED(visuals, lawfBaseSize),
                                                      NAMED(visuals, mewfBaseSize),
                                                      NAMED(visuals, sbwfBaseSize),
                                                      NAMED(visuals, laGridDens2),
                                                      NAMED(visuals, mewfGrdDns),
                                                      NAMED(visuals, sbwfGrdDns),
                                                      NAMED(views, gbDefSet),
                                                      NAMED(views, laCenter),
                                                      NAMED(views, Label01),
                                                      NAMED(views, Label02),
                                                      NAMED(views, Label03),
                                                      NAMED(views, eCntX),
                                                      NAMED(views, eCntY),
                                                      NAMED(views, eCntZ),
                                                      NAMED(views, laRadius),
                                                      NAMED(views, Label04),
                                                      NAMED(views, Label05),
                                                      NAMED(views, Label06),
                                                      NAMED(views, eRadX),
                                                      NAMED(views, eRadY),
                                                      NAMED(views, eRadZ),
                                                      NAMED(views, laDefSetEq),
                                                      NAMED(views, eDefSetEq),
                                                      NAMED(views, bViewsUpdate)};
#undef NAMED
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

// The readouts at their widest, written as the window writes them.
void showWidestReadouts(const Window& w) {
    const std::pair<QLabel*, QString> readouts[] = {
        {w->laBeta, QStringLiteral("-3")},
        {w->laX, QStringLiteral("x: ") + widestNumber()},
        {w->laY, QStringLiteral("y: ") + widestNumber()},
        {w->laZ, QStringLiteral("z: ") + widestNumber()},
    };
    for (const auto& [label, text] : readouts) {
        label->setText(text);
        label->adjustSize();
    }
}

// The lowest pixel row in the rectangle that holds a pixel the test accepts.
template <class Ink> int lowestInkRow(const QImage& image, const QRect& rect, Ink ink) {
    for (int y = rect.bottom(); y >= rect.top(); --y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (ink(image.pixel(x, y)))
                return y;
    return -1;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsAndNothingOverlaps_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Equation") << 0;
        QTest::newRow("Visuals") << 1;
        QTest::newRow("Views") << 2;
    }
    void everyTextFitsAndNothingOverlaps() {
        QFETCH(int, page);
        Window w;
        nameControls(w);
        showWidestReadouts(w);
        w->pcOptions->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QStringList faults = Inspection(w).faults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Each caption of the left strip ends inside the strip, and its glyphs end where the canvas
    // measured them to.
    void theStripCaptionsFitTheStrip() {
        Window w;
        SceneState& s = w.scene();
        const QImage& strip = *w->iSideMenu->bitmap();
        for (int i = 0; i < s.SideMenu.Count; ++i) {
            const TSideMenuItem& item = s.SideMenu.Items[size_t(i)];
            // A caption starts 4 pixels right of its icon.
            const int left = item.X + item.Pictures[0].Width + 4;
            const int right = left + s.SideMenu.Canvas->TextWidth(item.Caption);
            QVERIFY2(right <= strip.width(), item.Caption.c_str());
            move(w->iSideMenu, sideItem(i));
            const QRect caption(left, item.Y, strip.width() - left,
                                s.SideMenu.Canvas->TextHeight(item.Caption));
            int inkRight = -1;
            for (int y = caption.top(); y <= caption.bottom(); ++y)
                for (int x = caption.left(); x <= caption.right(); ++x)
                    if (strip.pixel(x, y) == qRgb(0, 0, 255))
                        inkRight = qMax(inkRight, x);
            QVERIFY2(inkRight >= left && inkRight < right, item.Caption.c_str());
        }
    }

    // "z =" stands on the same baseline as the equation typed beside it.
    void theEquationSignSitsOnTheFieldsBaseline() {
        Window w;
        typeEquation(w, "x");
        w->bDraw->setFocus(); // no text cursor in the field
        const QImage window = w->grab().toImage();
        const int sign =
            lowestInkRow(window, w->laZIsEqual->geometry(), [](QRgb p) { return qGray(p) < 100; });
        const QRect field = w->eEq->geometry().adjusted(3, 3, -3, -3);
        const int typed = lowestInkRow(window, field, [](QRgb p) {
            return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
        });
        QVERIFY(sign > 0 && typed > 0);
        QCOMPARE(sign, typed);
    }
};

REGISTER_WINDOW_TEST(LayoutTest);
#include "LayoutTest.moc"
