#pragma once
// The rules of the touch launcher's records: its pages (TDISPLAY, CONFIGTOUCH rows of type
// "DP") with their layout, colours and font, the buttons placed on them (TBotones, rows of
// type "BT") and the sequences of buttons that sell an item (TSecuencias).

namespace qor::data {
class Dataset;
}

namespace qor {

void TDISPLAYBeforePost(data::Dataset& ds);
void TDISPLAYAfterPost(data::Dataset& ds);
void TDISPLAYBeforeDelete(data::Dataset& ds);
void TDISPLAYAfterDelete(data::Dataset& ds);

void TBotonesBeforePost(data::Dataset& ds);
void TBotonesAfterPost(data::Dataset& ds);
void TBotonesBeforeDelete(data::Dataset& ds);
void TBotonesAfterDelete(data::Dataset& ds);

void TSecuenciasBeforePost(data::Dataset& ds);
void TSecuenciasAfterPost(data::Dataset& ds);
void TSecuenciasBeforeDelete(data::Dataset& ds);
void TSecuenciasAfterDelete(data::Dataset& ds);
void TSecuenciasCalcFields(data::Dataset& ds);

}  // namespace qor
