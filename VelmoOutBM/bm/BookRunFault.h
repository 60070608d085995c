#pragma once
// The fault that ended the run of a quantity book on its worker thread.

#include <mfc/Afx.h>

// Inside the catch block of a book run: the text of the fault, at most 255
// characters (a CException's message, which it deletes, or a standard
// exception's); an exception of any other kind goes on to the caller.
CString BookRunFaultText();
