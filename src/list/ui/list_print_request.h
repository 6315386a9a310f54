#pragma once
// The print-job dialog as the list's files and lists ask it: the project data only, no costs, no
// descriptions and no print language of their own.
#include "print/ui/Velmoprinterinfo_al_form.h"

#include <QStringView>

namespace velmo::list {

// The caption is the text row `title_key` in each interface language; `pdf_openen` offers to open
// the PDF after it is written.
print::PrintJobRequest projektgegevens_verzoek(QStringView title_key, int rapport_soort, bool pdf_openen);

} // namespace velmo::list
