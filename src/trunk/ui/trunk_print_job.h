#pragma once
// The print-job dialog's request of both trunk windows: module 4 with the trunk's tag and
// switchboard name edited in place, every choice offered, Dutch, English and German.
#include "print/ui/Velmoprinterinfo_al_form.h"

#include <QString>

namespace velmo::trunk {

print::PrintJobRequest trunk_print_request(QString &tag_nr, QString &kast_naam);

} // namespace velmo::trunk
