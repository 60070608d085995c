#include <Steelrol/GangjeBase.h>

#include <Steelrol/SteelrolText.h>

#include <DelvoConfig/ProgramSettingMng.h>

CString CGangjeBase::GetStringWeight(double dValue, long nDec) const
{
	CString s = steelrol::FixedText(dValue, static_cast<int>(nDec));
	if (!CProgramSettingMng::m_bUseComma)
		return s;
	const int nSign = s.Left(1) == "-" ? 1 : 0;
	int nEnd = s.Find('.');
	if (nEnd < 0)
		nEnd = s.GetLength();
	for (int i = nEnd - 3; i > nSign; i -= 3)
		s.Insert(i, ',');
	return s;
}
