#pragma once
// The base of every window: a form created once, kept by name and reused. Its controls are
// described in a Qt Designer file (see docs/UI.md): Qt widgets (and menu actions) whose
// objectName is the control's established name, found again by that name. The form gives the semantics the windows rely on: modal results that
// a button's click hands to its form, a default button for Enter and a cancel button for
// Escape, key preview, and per-control hooks for mouse enter and clicks.
#include <QDialog>
#include <QPointer>
#include <QHash>
#include <functional>
#include <stdexcept>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QScrollArea;

namespace velmo::platform {

// Modal results of a form, as the windows compare them.
enum ModalResult { modal_none = 0, modal_ok = 1, modal_cancel = 2, modal_no = 7 };

// A control that a window's behaviour asks for and its description lacks (or of another
// kind): a programming error, raised while the window is built so that every test or render
// that builds the window finds it.
class MissingControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Form : public QDialog {
    Q_OBJECT
public:
    // Registers the form under `name` (its objectName); a later form of the same name
    // replaces the earlier one in the registry.
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    // The living form of that name, or nullptr.
    static Form *find_form(const QString &name);
    static QList<Form *> all_forms();

    // The control (widget or menu action) of that name, or nullptr when there is none or it
    // is not a T. A miss is logged with the form's and the control's names.
    QObject *control(const QString &name) const;
    template <class T> T *find(const QString &name) const { return qobject_cast<T *>(control(name)); }
    // The checked lookup of the window's own code: the control of that name and kind, or a
    // MissingControl exception naming the form and the control.
    template <class T> T *require(const QString &name) const
    {
        return static_cast<T *>(require_object(name, T::staticMetaObject));
    }

    // Builds the controls from the window's description (the class AUTOUIC generates from its
    // .ui file) and takes over what the description declares in dynamic properties:
    //   modalResult (int)    a click on the button sets this modal result
    //   cancel (bool)        Escape clicks the button
    //   helpKey (string)     the mouse entering the control hands the key to the help handler
    // and a push button marked default becomes the form's default button.
    template <class Description> void setup_ui(Description &description)
    {
        description.setupUi(this);
        adopt_description();
    }
    void adopt_description();

    // The help key of a control, handed to the program's help handler (one for all forms)
    // when the mouse enters the control; an empty key only clears the last one.
    void set_help_key(QWidget *control, const QString &key);
    // The help a control gives, both when the mouse enters it (unless it has a mouse-enter hook
    // of its own, which then runs instead) and at F1 while it, or a control inside it, has the
    // keyboard focus. set_help_key gives the help of a key; a window that fills the help
    // reference itself gives its own action.
    void set_help_action(QWidget *control, std::function<void()> action);
    // Gives the help of `control` or of the nearest control around it in this form that has
    // one (the form's own help only with `up_to_form`); false when none has.
    bool give_help(QWidget *control, bool up_to_form = true);
    // The control with a hook that the mouse is over now (entered and not left), or nullptr.
    QWidget *hovered() const { return hovered_; }
    static void set_help_handler(std::function<void(const QString &key)> handler);

    // Shows the form modally and returns its modal result. While a ModalDriver is installed
    // the driver answers instead, without an event loop.
    int show_modal();
    bool is_modal_run() const { return modal_run_; }
    // Some form is in a modal run just now (also one a ModalDriver answers).
    static bool any_modal_run();
    int modal_result() const { return modal_result_; }
    // The last modal run ended by the window's close box, not by a button of the form.
    bool closed_without_choice() const { return closed_without_choice_; }
    // Any value but modal_none ends a modal run once the current event is handled; setting
    // modal_none from a click handler keeps the form open.
    void set_modal_result(int result);

    // A click on `button` sets the form's modal result to `result` before its own handlers run.
    void set_button_result(QAbstractButton *button, int result);
    // Enter presses the default button (unless a button has the focus), Escape the cancel
    // button; without a cancel button Escape does nothing.
    void set_default_button(QPushButton *button);
    void set_cancel_button(QAbstractButton *button);
    QPushButton *default_button() const { return default_button_; }
    QAbstractButton *cancel_button() const { return cancel_button_; }

    // Key preview: the handler sees every key pressed in the form before the control with
    // the focus; returning true consumes the key.
    void set_key_preview(bool on) { key_preview_ = on; }
    bool key_preview() const { return key_preview_; }
    void on_key(std::function<bool(QKeyEvent &)> handler) { key_handler_ = std::move(handler); }

    // Hooks per control (or the form itself): the mouse enters it, it is clicked, it is
    // double-clicked. One hook of each kind per control; a new one replaces the old.
    void on_mouse_enter(QWidget *control, std::function<void()> handler);
    void on_click(QWidget *control, std::function<void()> handler);
    void on_double_click(QWidget *control, std::function<void()> handler);

    // Called when the form is shown and when it is closed (hidden).
    void on_show(std::function<void()> handler) { show_handler_ = std::move(handler); }
    void on_close(std::function<void()> handler) { close_handler_ = std::move(handler); }
    // Called after each run of the screen texts in a new language: a window whose own code
    // built texts (a list filled once when it was made) builds them again in that language.
    void on_texts_renewed(std::function<void()> handler) { texts_renewed_handler_ = std::move(handler); }
    void texts_renewed()
    {
        if (texts_renewed_handler_)
            texts_renewed_handler_();
    }

    // The zoom factor of the form (1 at design size). scale_by multiplies it by
    // percent / 100 (the zoom stays within 0.1..10) and scales the positions, sizes and
    // fonts of the form and all controls.
    double zoom() const { return zoom_; }
    void scale_by(int percent);
    // The percentage a form of that name is scaled by when its description has been built, so
    // that a window made after a zoom looks as those made before it (100: none).
    static void set_zoom_of_new_forms(std::function<int(const QString &name)> percent);
    // Design pixels of this form in screen pixels (screen factor times zoom).
    int pixels(double design) const;
    int design(int pixels) const;
    // Sets the client size in design pixels.
    void set_design_client_size(int width, int height);

    // Fits the window to the available area of its screen: as large as its content asks, up to
    // that area; where the content asks more, it scrolls inside the window while the row of
    // buttons that ends the window stays in view. Runs when the form is shown, after a zoom
    // and (through request_fit) after a change of what it shows. A window that lays out its
    // own scrolling parts gives its own fit.
    virtual void fit_to_screen();
    // A fit once the current event is handled (several requests make one fit); nothing while
    // the form is hidden, since showing fits it.
    void request_fit();
    // The room a window of this form has on its screen: the available area less its frame.
    QSize screen_room() const;

    // Handles a previewed key; used by the key filter shared by all forms.
    bool preview_key(QKeyEvent &event);

public:
    void done(int result) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Hooks {
        std::function<void()> enter;
        std::function<void()> click;
        std::function<void()> double_click;
        std::function<void()> help;
    };
    Hooks &hooks_of(QWidget *control);
    QObject *require_object(const QString &name, const QMetaObject &kind) const;
    void end_modal_if_set();
    void wrap_in_scroll_area();

    int modal_result_ = modal_none;
    bool modal_run_ = false;
    bool closed_without_choice_ = false;
    bool key_preview_ = false;
    double zoom_ = 1.0;
    QPushButton *default_button_ = nullptr;
    QAbstractButton *cancel_button_ = nullptr;
    std::function<bool(QKeyEvent &)> key_handler_;
    std::function<void()> show_handler_;
    std::function<void()> close_handler_;
    std::function<void()> texts_renewed_handler_;
    QHash<QObject *, Hooks> hooks_;
    QPointer<QWidget> hovered_;
    // The scroll area the form's content was moved into when it did not fit the screen.
    QScrollArea *fit_area_ = nullptr;
    bool fit_requested_ = false;
};

// The form a widget belongs to, or nullptr.
Form *form_of(const QObject *object);

} // namespace velmo::platform
