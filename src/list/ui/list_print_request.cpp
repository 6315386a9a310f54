#include "list/ui/list_print_request.h"

#include "services/catalogue.h"

namespace velmo::list {

print::PrintJobRequest projektgegevens_verzoek(QStringView title_key, int rapport_soort, bool pdf_openen)
{
    print::PrintJobRequest request;
    request.module_nr = 5;
    for (int l = 0; l < 6; ++l)
        request.titles[std::size_t(l)] = services::catalogue_text(title_key, l);
    request.toon_toelichting1 = false;
    request.toon_toelichting2 = false;
    request.toon_kosten = false;
    request.toon_omschrijvingen = false;
    request.toon_omschrijving = false;
    request.toon_projektgegevens = true;
    request.toon_filenaam_knop = true;
    request.toon_pdf_openen = pdf_openen;
    request.rapport_soort = rapport_soort;
    // They print in the interface language.
    request.talen = {false, false, false, false, false, false};
    return request;
}

} // namespace velmo::list
