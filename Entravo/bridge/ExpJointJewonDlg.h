#pragma once
// "신축이음 제원": the catalogue of 26 expansion-joint models; the person
// picks one row and the caller takes its values after OK.  Lengths in mm.

#include "Entravo/framework/GridPopupDlg.h"

class CExpJointJewonDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12048 };
	static constexpr int kModels = 26;
	// The catalogue as texts, written as they are shown: model, greatest
	// allowable movement, block-out width and height, gap min, mean, max.
	static const char* const kCatalogue[kModels][7];
	// The headings of a joint grid's columns 2 to 6 over its two title
	// rows: the block-out's width and height, the gap's least, mean and
	// greatest.
	static void SetJointColumnTitles(CGridCtrl& g);

	explicit CExpJointJewonDlg(CWnd* pParent = nullptr);

	CString m_strCaption = "신축이음 제원";
	CString m_strModel;
	double m_dMoveAllow = 0.0;
	double m_dBlockOutWidth = 0.0;
	double m_dBlockOutHeight = 0.0;
	double m_dGapMin = 0.0;
	double m_dGapMean = 0.0;
	double m_dGapMax = 0.0;
	long m_nRow = 0;

	void OnCellSelected(NMHDR* pNotifyStruct, LRESULT* result);

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	void Highlight(int nRow);
	void ReadRow();
};
