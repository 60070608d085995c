// The simplified expansion-joint check into a book and a rich edit's text
// model (the model works without a window, so this runs on the report
// worker).
#include <QzBaseDesign/DesignExpansionJoint.h>

#include <Tabwerk/XvRichEdit.h>

void CDesignExpansionJoint::GetSimpleExpansionJointCheck(long nOption, CXvRichEdit& edit, CXLControl* pXL,
                                                         int nFlag) const
{
	(void)nOption;
	(void)nFlag;
	WriteSimpleTable(pXL);
	CStringArray arrLines;
	GetSimpleTextLines(arrLines);
	for (INT_PTR k = 0; k < arrLines.GetSize(); ++k)
		edit.AddText(arrLines[k] + "\n");
}
