#pragma once
// The one channel through which code below the windows talks to the user: messages,
// value queries, file choices, progress, busy cursor and status text. The program installs
// the Qt implementation at start; tests install a scripted one.
#include <QString>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

namespace velmo::platform {

// Where the parts of a message box go, in screen pixels, as the caller worked them out.
// A value of 0 leaves that part where the window puts it by default.
struct MessageLayout {
    int width = 0;         // client area
    int height = 0;
    int text_width = 0;    // both text lines
    int text_height = 0;
    int line1_top = 0;
    int line2_top = 0;
    int symbol_top = 0;
    int day_word1_top = 0;
    int day_word2_top = 0;
    int button_top = 0;
    int button_width = 0;
    std::array<int, 3> button_left{};
};

// Everything a message box needs once the caller has picked the texts of one language.
struct MessageRequest {
    int left = 0;          // screen pixels; 0 = default position
    int top = 0;
    int kind = 1;          // 1 information, 2 warning, 3 error, 4 question, 5 tip, 6 action, 51 tip of the day;
                           // 0 a plain message: title and line1 with one OK button
    QString title;         // window title
    QString symbol;        // large symbol of the kind ("i", "!", "χ", "?", "Tip", "A")
    QString symbol_hint;   // legend of the symbols
    QString context;       // context line (where the message comes from)
    QString line1;
    QString line2;
    QString key;           // the catalogue row it was made from; empty for texts made by hand
    bool kind_by_key = false;  // the key, with the distinction its caller added, tells the error
                               // apart; otherwise the key and line 1 do
    bool names_its_row = false;  // its lines differ from row to row only in naming the row, so a
                                 // gathering keeps no row's own text of it
    QString day_word1;     // the two small words under the symbol of a tip of the day
    QString day_word2;
    QStringList buttons;   // captions of buttons 1..3 with '&' accelerators; empty = hidden
    int focused_button = 1;  // 1..3, 0 = none
    QList<bool> button_visible;  // per button; when given it decides, whatever the caption
    int again_button = 0;        // 1..3: the button after which the caller shows the message
                                 // again (its help); 0 = none
    bool context_bold = false;
    int symbol_point_size = 0;   // 0 = the window's default
    int symbol_colour = 0;       // Windows colour value $00BBGGRR
    MessageLayout layout;
};

// Result values of a message: first, second and third button.
enum MessageResult { ResultFirst = 1, ResultThird = 2, ResultSecond = 7 };

struct FileChoice {
    bool save = false;
    QString title{};
    QString folder{};
    QString file_name{};
    QString filter{};      // Qt filter text, e.g. "Projects (*.zlk)"
};

enum class ProgressState { Normal, Error, Paused, None };

// One row of a value query: a label left, a combo box in the middle, a label right.
struct ValueRow {
    bool shown = false;
    bool pick_only = false;  // otherwise the combo box also accepts typed text
    QString left_label;
    QString right_label;
    QString hint;            // empty = the left label
    QStringList items;
    QString text;            // preset text of the combo box
};

// Up to four values asked in one dialog, texts already in the user's language.
struct ValueQuery {
    QString title;
    std::array<ValueRow, 4> rows;
    bool cancel_shown = true;
    int colour = 0;          // Windows colour value of the background; 0 or less = near white
    QString help_key;        // middle part of the combo boxes' help keys
    int focus_row = 0;       // 1..4; 0 = the first shown row
};

// The general information window: a header over up to six dashed rows and one close button,
// texts already in the user's language.
struct InfoText {
    QString caption;
    QString header;
    QStringList rows;        // the rows in use; the dashes of the others are hidden
    QString button;
    bool keep_texts = false; // show the window with the texts of its last use
};

class UserInteraction {
public:
    virtual ~UserInteraction() = default;
    // Shows a message and returns the pressed button as a MessageResult value.
    virtual int show_message(const MessageRequest &request) = 0;
    // Asks for a file name; no value when the user cancels.
    virtual std::optional<QString> choose_file(const FileChoice &choice) = 0;
    // Asks for up to four values; the four combo texts after OK, no value after Cancel.
    // The default answers Cancel, so an implementation without the dialog asks nothing.
    virtual std::optional<QStringList> ask_values(const ValueQuery &query);
    // Shows the information window and returns its result (1 = closed). The default shows the
    // texts as an information message, so an implementation without the window loses nothing.
    virtual int show_info_text(const InfoText &text);
    virtual void set_progress(int percent, ProgressState state) = 0;
    virtual void set_busy(bool busy) = 0;
    virtual void set_status(const QString &text) = 0;
};

// The installed implementation. Before anything is installed, a silent one answers every
// message with its focused button (or the first), every value query with its preset texts
// and every file choice with nothing.
UserInteraction &interaction();
// The silent implementation itself (it keeps no state).
UserInteraction &silent_interaction();
// Installs `impl` (not owned) and returns the previous one; nullptr restores the silent one.
UserInteraction *install_interaction(UserInteraction *impl);
// The calling thread's own channel in place of the installed one (a run on a worker: its
// hand-off to the user-interface thread), until nullptr is installed again; returns the
// previous one of this thread.
UserInteraction *install_thread_interaction(UserInteraction *impl);

// While it lives, this thread talks to the silent implementation: a step tried on a state that
// may not stand asks and tells the user nothing (the answers it gets are not kept for the user).
class SilentScope {
public:
    SilentScope();
    ~SilentScope();
    SilentScope(const SilentScope &) = delete;
    SilentScope &operator=(const SilentScope &) = delete;

private:
    UserInteraction *previous_ = nullptr;
};

} // namespace velmo::platform
