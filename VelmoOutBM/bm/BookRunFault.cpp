/*
 * Rethrows the exception in flight to learn its type and return its message as text.
 */
#include "VelmoOutBM/bm/BookRunFault.h"

#include <mfc/Exception.h>

#include <exception>

CString BookRunFaultText()
{
	try
	{
		throw;
	}
	catch (CException* e)
	{
		const CString sFailure = e->GetErrorMessage().Left(255);
		e->Delete();
		return sFailure;
	}
	catch (const std::exception& e)
	{
		return CString(e.what()).Left(255);
	}
}
