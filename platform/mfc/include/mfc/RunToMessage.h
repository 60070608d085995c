#pragma once
// A file operation for a caller that reports failures by a message text.

#include <mfc/Exception.h>
#include <mfc/String.h>

#include <exception>

// Runs fn (returning BOOL): an exception of the class library or a standard
// one (running out of memory above all) that fn throws is freed, its message
// goes to sMsg and the answer is FALSE; else fn's own answer.
template <class F>
BOOL AfxRunToMessage(CString& sMsg, F&& fn)
{
  try {
    return fn();
  } catch (CException* e) {
    sMsg = e->GetErrorMessage();
    e->Delete();
  } catch (const std::exception& se) {
    CException* e = AfxExceptionFromStd(se);
    sMsg = e->GetErrorMessage();
    e->Delete();
  }
  return FALSE;
}
