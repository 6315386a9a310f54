#include "trunk/ui/trunk_print_job.h"

#include "services/catalogue.h"

namespace velmo::trunk {

print::PrintJobRequest trunk_print_request(QString &tag_nr, QString &kast_naam)
{
    print::PrintJobRequest request;
    request.module_nr = 4;
    request.tagnaam = &tag_nr;
    request.kastnaam = &kast_naam;
    for (int l = 0; l < 6; ++l)
        request.titles[std::size_t(l)] = services::catalogue_text(u"trunk.print.dialoog_titel", l);
    request.toon_kosten = true;
    request.toon_omschrijvingen = true;
    request.rapport_soort = 4;
    request.talen = {true, true, true, false, false, false};
    return request;
}

} // namespace velmo::trunk
