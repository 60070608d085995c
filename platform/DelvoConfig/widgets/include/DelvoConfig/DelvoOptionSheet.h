#pragma once
// The drawing-element settings of the configuration object on four pages:
// "레이어" (layer name and colour of every element), "치수" (the dimension
// elements), "글꼴 스타일" (text style of every element) and "선 굵기"
// (line type and line-type scale of every element).  Each page lists the
// elements on the left and shows the chosen one's fields.  The pages edit
// a copy; OK writes the copy back, Cancel leaves the object as it was.

#include <DelvoConfig/DelvoOptionStd.h>

#include <mfcwnd/PropertySheet.h>

#include <memory>
#include <vector>

class CDelvoOptionPage;

class CDelvoOptionSheet : public CPropertySheet
{
public:
	enum : UINT
	{
		IDD_PAGE_LAYER = 15211,
		IDD_PAGE_DIM = 15212,
		IDD_PAGE_FONT = 15213,
		IDD_PAGE_LINE = 15214,
		IDC_ELEMENT_LIST = 1500,
		IDC_FIELD_FIRST = 1510,
	};
	static constexpr int kPageCount = 4;

	// nSheetID: the number the caller knows the sheet by (65519 for the
	// drawing view's sheet).
	CDelvoOptionSheet(LPCTSTR lpszCaption, CDelvoOptionStd* pOptStd, CWnd* pParentWnd = nullptr,
	                  UINT nSheetID = 0, UINT iSelectPage = 0);
	~CDelvoOptionSheet() override;

	UINT GetSheetID() const { return m_nSheetID; }
	CDelvoOptionStd* GetOptionStd() const { return m_pOptStd; }
	// The elements page nPage lists, in order.
	std::vector<long> ElementsOfPage(int nPage) const;
	// The edited copy (written back on OK).
	const CDelvoOptionStd& GetWorkCopy() const { return m_work; }

protected:
	void OnOK() override;

private:
	friend class CDelvoOptionPage;
	CDelvoOptionStd* m_pOptStd;
	CDelvoOptionStd m_work;
	UINT m_nSheetID;
	std::vector<std::unique_ptr<CDelvoOptionPage>> m_pages;
};
