#pragma once
// Step 30062 "사보강철근 간격": the spacing of the skew reinforcing bars,
// the added bars in the skew zone of a skewed slab end, one table per face
// and end, shown for the position of the tab.  The zone lengths are worked
// out again by every run of the defaults.  Apply, Previous and Next
// rebuild the plan records of the skew reinforcing bars.
//
// The deck data's members, as this step names them:
//   the four tables (0 upper start, 1 upper end, 2 lower start, 3 lower end)
//                                             m_arrCTCSabogang
//   zone lengths at the start / end           m_dSkewValue[0] / [2]
//   merge length of drawing dimensions        m_dOption4[6]

#include "Entravo/deckrebar/DeckSkewCTCBase.h"

class CDeckSabogangCTCDlg : public CDeckSkewCTCBase
{
public:
	enum { IDD = 12117 };
	// Grid column 0 names the row.
	static constexpr int kFirstSegCol = 1;

	explicit CDeckSabogangCTCDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	std::vector<CDPointArray*> GetPosTables(CString szTitle) override;
	int GetFirstSegCol() const override { return kFirstSegCol; }

	// The table of a position title (empty: the current one); null for any
	// other title.
	CDPointArray* GetCTCArray(CString szTitle = CString());
	void SetCTCArray(const CDPointArray& src, CString szTitle = CString());

protected:
	void MakePlan() override;
	void CalcSkewCTC(CRimvoData& deck) override;

private:
	void SetGridTitle();
};
