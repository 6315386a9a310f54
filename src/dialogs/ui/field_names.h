#pragma once
// A dialog whose fields stand in a table has no label beside each field; it names the fields
// itself (their accessible names, which a refusal message uses) from the captions of the
// table's column, row or list, in the language the screen texts set.
#include <QString>

class QLabel;

namespace velmo::dialogs {

// The caption as a name in a sentence: without its accelerator "&" and a closing colon.
QString caption_as_name(const QLabel *label);

} // namespace velmo::dialogs
