#pragma once
// The help references of the input fields, read from the table help_references.tsv: per
// reference its help key, its own pictures and its see-also slots with their titles in Dutch,
// English and German and their pictures. Filling one prepares `infoHelp` for the next F1.
#include <QString>
#include <QStringList>

namespace velmo::services {

// What a reference may depend on besides the interface language.
struct HelpArguments {
    bool motor = false;          // the circuit feeds a motor: the motor start-up topics follow
    bool single_core = false;    // the zuded is of single-core cables: their laying topics follow
};

// Resets `infoHelp` and fills it as the reference of that name does in the language `taal`.
// Returns false, leaving only the reset, when the table holds no such reference.
bool fill_help_reference(const QString &name, const HelpArguments &arguments = {});

// Writes the reference of that name over `infoHelp` without emptying it first: its key (when it
// has one), its own pictures from the first place on and its see-also slots from slot 1 on;
// what lies beyond stays. False, changing nothing, when the table holds no such reference.
bool write_help_reference_over(const QString &name, const HelpArguments &arguments = {});

// The help a notice's help button opens for a field: resets `infoHelp` and fills the first
// reference of the table whose help key is `key` (with the default arguments), or sets the
// key alone when none has it.
void fill_help_reference_for_key(const QString &key);

// The help a control's help key gives, whether the mouse enters the control or F1 is pressed
// on it: the reference of that name when the table holds one, else the key alone.
void fill_help_for_control_key(const QString &key);

// Whether the table holds a reference of that name.
bool has_help_reference(const QString &name);

// The names of all references, in table order.
QStringList help_reference_names();

} // namespace velmo::services
