#include "BMWorkbookRead.h"

namespace steelrol
{
CString DetailSheetName()
{
	return "상세 집계표";
}

CString ReadDetailWorkbook(const CString& szFile, CDararIzidurApp*, std::vector<CBMRecord>&)
{
	CString s;
	s.Format("\"%s\" 파일을 읽을 수 없습니다: 통합 문서 읽기가 아직 없습니다.", (LPCTSTR)szFile);
	return s;
}
}  // namespace steelrol
