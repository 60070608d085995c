#include "Velmo2010/shell/SheetOptionsLink.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoUI/option/OptionStd.h"

void CopySheetOptions(COptionStd& opt, CSheetOptions& o)
{
	o.m_Gen_DogakFile = opt.m_strGenDogakFile();
	o.m_Gen_XRefDogakFile = opt.m_strGenXRefDogakFile();
	o.m_Gen_ForwardText = opt.m_strGenForwardText();
	o.m_Gen_ReverseText = opt.m_strGenBackwardText();
	o.m_Gen_NumberInTitle = opt.m_bGenTitleNumber();
	o.m_Gen_DrawingNoPrefix = opt.m_strGenDrawingNoPrefix();
	o.m_General_DivDom = opt.GeneralSwitch(COptionStd::kGeneralDivDom);
	o.m_General_UnitsPerPage = opt.m_nGeneralOutUnitCount();
	o.m_General_DivPlanJong = opt.GeneralSwitch(COptionStd::kGeneralDivPlanJong);
	const std::vector<double>& scales = opt.m_arrGeneralScale();
	for (int i = 0; i < 4; ++i)
		o.m_General_Scale[i] = i < (int)scales.size() ? scales[(size_t)i] : 0.0;  // <= 0 takes the default
	o.m_General_PlanView = opt.GeneralSwitch(COptionStd::kGeneralPlanView);
	o.m_General_FrontView = opt.GeneralSwitch(COptionStd::kGeneralFrontView);
	o.m_General_VerTitleFront = opt.GeneralSwitch(COptionStd::kGeneralVerTitleFront);
	o.m_General_JongView = opt.GeneralSwitch(COptionStd::kGeneralJongView);
	o.m_General_JongCenterGir = opt.GeneralSwitch(COptionStd::kGeneralJongCenterGir);
	o.m_General_JongGenGirder = opt.GeneralSwitch(COptionStd::kGeneralJongGenGirder);
	o.m_General_KeyPlan = opt.GeneralSwitch(COptionStd::kGeneralKeyPlan);
	o.m_General_KeyPlanRotate = opt.GeneralSwitch(COptionStd::kGeneralKeyPlanRover);
	o.m_General_KeyPlanDimension = opt.GeneralSwitch(COptionStd::kGeneralKeyDimension);
	o.m_General_BasicNote = opt.GeneralSwitch(COptionStd::kGeneralBasicNote);
	o.m_General_Legend = opt.GeneralSwitch(COptionStd::kGeneralLegend);
	o.m_General_NoteTableVert = opt.m_bGeneralNoteTableVert();
	o.m_General_MatchLine = opt.GeneralSwitch(COptionStd::kGeneralMatchLine);
	o.m_General_PyungDim = opt.GeneralSwitch(COptionStd::kGeneralPyungDim);
	o.m_General_ForceText = opt.GeneralSwitch(COptionStd::kGeneralForceText);
	o.m_General_ForceTextLow = opt.GeneralSwitch(COptionStd::kGeneralForceTextLow);
	o.m_GeneralDim_PlanUpper = opt.GetGenDim(0);
	o.m_GeneralDim_PlanLower = opt.GetGenDim(1);
	o.m_GeneralDim_JongUpper = opt.GetGenDim(2);
	o.m_GeneralDim_JongLower = opt.GetGenDim(3);
}
