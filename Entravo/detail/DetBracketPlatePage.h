#pragma once
// Page "브라켓 상하판 상세" of the other-detail step: radius R and cut C of
// the bracket upper and lower plates of six member kinds (only the two
// cross-beam columns are shown; the other four keep their values).

#include "Entravo/detail/DetEtcPageBase.h"

class CDetBracketPlatePage : public CDetEtcGridPage
{
public:
	enum { IDD = 12072 };
	CDetBracketPlatePage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawPreview(CDavaro& view, CDavaro& D) override;

	// R and C the preview drew with.
	double GetPreviewR() const { return m_dPreviewR; }
	double GetPreviewC() const { return m_dPreviewC; }

protected:
	// A corner without radius or cut (R or C 0) is a plate of its own.
	BOOL IsZeroAllowed() const override { return TRUE; }

private:
	double m_dPreviewR = 0.0;
	double m_dPreviewC = 0.0;
};
