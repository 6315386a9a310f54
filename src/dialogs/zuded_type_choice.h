#pragma once
// The quick zuded type choice: plain questions (conductor, insulation, voltage, flexibility,
// fire survival, flat ribbon, screen, cores, earth and neutral, and at the highest display level
// the sheath design and the service life), each asked once the one before it is answered, lead
// to a zuded type's serial number and the zuded options that follow from the answers.
namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

// The answers by item index; -1 is not answered.
struct ZudedTypeAnswers {
    int material = -1;      // 0 copper, 1 aluminium
    int insulation = -1;    // 0 XLPE ... 9 PP, in the order of the question
    int voltage = -1;       // 0 below 3 kV, 1 from 3 kV
    int flexibility = -1;   // the entries of the conductor class dialog
    int fire = -1;          // 0 no circuit integrity, 1 keeps working in a fire
    int flat_ribbon = -1;   // 0 no, 1 yes
    int screen = -1;        // 0 not screened, 1 screened
    int cores = -1;         // 0 multi-core, 1 single-core
    int earth_neutral = -1; // 0 earth, 1 earth and neutral, 2 neutral only, 3 neither
    int sheath = -1;        // sheath design code 0, 1, 2
    int life = -1;          // service life, 0 .. 4
};

// What is shown for the answers so far; a question counts as answered when it is shown and has
// an answer. `level` is the display level (the sheath and life questions only at level 2).
struct ZudedTypeQuestions {
    bool insulation = false;
    bool voltage = false;
    bool flexibility = false;
    bool fire = false;
    bool flat_ribbon = false;
    bool screen = false;
    bool cores = false;
    bool earth_neutral = false;
    bool sheath = false;
    bool life = false;
    bool reset = false;
    bool ok = false;
    // The connecting lines below the questions.
    bool line_insulation = false; // below the insulation question
    bool line_voltage = false;
    bool line_flexibility = false;
    bool line_fire = false;
    bool line_flat_ribbon = false;
    bool line_screen = false;      // both lines below the screen question
    bool line_cores = false;
    bool line_earth_neutral = false;
    bool line_sheath = false;
    bool line_life = false;
};
ZudedTypeQuestions zuded_type_questions(const ZudedTypeAnswers &answers, int level);

// The serial number the conductor, insulation and voltage answers name; 0 while they name none.
int zuded_type_serial(const ZudedTypeAnswers &answers);

// Writes the options the answers give into `zuded` and returns the serial number of its type.
// Answers of hidden questions count as they stand; an unanswered sheath design is standard.
int bepaal_resultaat_wizard_velmokeuze(const ZudedTypeAnswers &answers, model::lijst2 &zuded);

} // namespace velmo::dialogs
