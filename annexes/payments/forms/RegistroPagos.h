#pragma once
// The windows of the retention and payment annexes, registered with the
// windows that open them.  Mirdal's main calls it once at start-up.

void RegistraPagos();
