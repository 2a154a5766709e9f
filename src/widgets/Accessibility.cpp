// What screen readers are told about weekcal's widgets beyond Qt's own.

#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <utility>

#include "widgets/TDateField.h"
#include "widgets/TEdit.h"
#include "widgets/TForm.h"

namespace weekcal {

namespace {

// A form: a window, named by its title.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

// An edit's text as a screen reader reads it. Qt's own line edit reports
// an empty run of text attributes at every offset; Orca joins such runs
// into one range a character short and then speaks the text without its
// last character ("2008" for "2008년"). Here the whole text is one run.
class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }

    // The character's box on the screen, measured with the edit's font from
    // the start of its text area; the text is short and never scrolled.
    QRect characterRect(int offset) const override {
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect area = TextArea();
        const int left = area.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect box(left, area.top() + (area.height() - metrics.height()) / 2,
                        metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(Edit()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { Edit()->setCursorPosition(endIndex); }

    // One run, without attributes, over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    QRect TextArea() const {
        QStyleOptionFrame frame;
        frame.initFrom(Edit());
        frame.rect = Edit()->contentsRect();
        frame.lineWidth = Edit()->hasFrame() ? Edit()->style()->pixelMetric(
                                                   QStyle::PM_DefaultFrameWidth, &frame, Edit())
                                             : 0;
        return Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &frame, Edit());
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm*>(object)) return new FormAccessible(form);
    if (auto* edit = qobject_cast<TEdit*>(object)) return new EditAccessible(edit);
    if (auto* field = qobject_cast<TDateField*>(object)) return new EditAccessible(field);
    return nullptr;
}

// Tells that the view's current cell has the focus. Qt tells this when the
// current cell changes while the view has the focus, but not when the view
// takes the focus; then a screen reader would read the table alone.
void FocusCurrentCell(QAbstractItemView* view) {
    if (!view->hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    if (!table || !table->tableInterface()) return;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid()) return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (!cell) return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

// The update handler that was installed before DropSelectionEvents.
QAccessible::UpdateHandler outerUpdateHandler = nullptr;

// While installed, selection changes of edits, a spin box's own edit
// among them, are not told (see WithoutSelectionEvents); every other event
// is passed on to the handler installed before, or to the platform as Qt
// does without a handler.
void DropSelectionEvents(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged &&
        (qobject_cast<QLineEdit*>(event->object()) ||
         qobject_cast<QAbstractSpinBox*>(event->object()))) {
        return;
    }
    if (outerUpdateHandler) {
        outerUpdateHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(DropSelectionEvents);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What AnnounceResult shows to screen readers before Qt 6.8, which has no
// announcement event: a notification of the window, which no widget draws.
// Each announcement tells that the notification shows, and Orca speaks a
// notification that shows (the word "notification" and its text) wherever
// the focus is. Qt 6.4 tells a changed name or description without the new
// text, which Orca cannot speak, so a change of the focused control's name
// or description does not serve.
class Announcer : public QObject {
  public:
    using QObject::QObject;

    void Show(QWidget* window, const QString& text);

    QPointer<QWidget> Window;
    QString Text;

  private:
    QAccessible::Id accessibleId_ = 0;
};

class AnnouncerAccessible : public QAccessibleObject {
  public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        QWidget* window = Owner()->Window;
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Owner()->Text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* Owner() const { return static_cast<Announcer*>(object()); }
};

void Announcer::Show(QWidget* window, const QString& text) {
    Window = window;
    Text = text;
    if (!QAccessible::isActive()) return;
    // The interface lives in Qt's accessibility cache, which deletes it
    // with this object.
    if (!accessibleId_) {
        accessibleId_ = QAccessible::registerAccessibleInterface(new AnnouncerAccessible(this));
    }
    QAccessibleInterface* accessible = QAccessible::accessibleInterface(accessibleId_);
    QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
#endif

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void TellFocusedCellLater(QAbstractItemView* view) {
    QTimer::singleShot(0, view, [view] { FocusCurrentCell(view); });
}

void TellCellChanged(QAbstractItemView* view, int row, int column, QAccessible::Event change) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    if (!table || !table->tableInterface()) return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    if (!cell) return;
    QAccessibleEvent event(view, change);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

void WithoutSelectionEvents(const std::function<void()>& action) {
    const QAccessible::UpdateHandler outer = QAccessible::installUpdateHandler(DropSelectionEvents);
    if (outer == DropSelectionEvents) {
        action();  // already inside
        return;
    }
    outerUpdateHandler = outer;
    action();
    QAccessible::installUpdateHandler(outer);
    outerUpdateHandler = nullptr;
}

void AnnounceResult(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || text.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The focused control is the source: a screen reader follows the
    // control with the focus, and Orca drops some events of other objects
    // when they come close together.
    QAccessibleAnnouncementEvent announcement(focus, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    static QPointer<Announcer> announcer;
    if (!announcer) announcer = new Announcer(qApp);
    announcer->Show(focus->window(), text);
#endif
}

namespace {

// Waits for its window's activation, then announces its text once, after
// Qt has given the focus back to the window's control, and goes.
class AnnouncementOnActivation : public QObject {
  public:
    AnnouncementOnActivation(QWidget* window, QString text)
        : QObject(window), text_(std::move(text)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    AnnounceResult(text_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QString text_;
};

}  // namespace

void AnnounceResultInWindow(QWidget* window, const QString& text) {
    if (window->isActiveWindow()) return AnnounceResult(text);
    new AnnouncementOnActivation(window, text);
}

}  // namespace weekcal
