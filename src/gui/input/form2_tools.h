#pragma once

namespace tarvelo {

class Form2;

// The input form's tool windows. Each is made from the form's set and gives back what the
// user chose there, which the form then applies.

// "適合サイズ検索(&F)...": the size finder, modal and centred on the form, or the form's
// warning when an entry the search needs is empty. The sizes it gives back go into the
// entries after the change, and the focus to the first entry still missing.
void OpenSizeFinder(Form2* form);

// "負荷能力・空気圧(&L)...": the load window, modal and centred on the form, holding the
// form's load values. The values it gives back on "O K" replace the form's.
void OpenLoadWindow(Form2* form);

// "取付確認(&M)...": the mounting window, modal and centred on the form, holding the form's
// mounting values. The values it gives back on "O K" replace the form's.
void OpenMountingWindow(Form2* form);

// "車検証読込(&K)...": the certificate window, modal and centred on the form, comparing with
// the form's set. What "反映" gives back goes into the report's details and the car's values.
void OpenCertificateWindow(Form2* form);

}  // namespace tarvelo
