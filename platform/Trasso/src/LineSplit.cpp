#include <Trasso/LineSplit.h>

CLineSplit::CLineSplit() = default;
CLineSplit::CLineSplit(const CLineSplit& src) = default;
CLineSplit& CLineSplit::operator=(const CLineSplit& src) = default;
CLineSplit::~CLineSplit() = default;

CLineSplit* CLineSplit::Clone() const
{
	return new CLineSplit(*this);
}
