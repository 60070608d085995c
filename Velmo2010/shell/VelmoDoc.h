#pragma once
// The one document of the program: it creates and wires one manager per
// module, deletes them in a fixed order, and reads and writes the project
// file (".brp").
//
// Project file (little-endian):
//   0    8    format version, the double 2006.081006
//   8    512  header block: "Morvek IT BRP v2006.0810 Build v1    " (37
//             characters), byte 37 = 0, byte 38 = 1, the rest 0
//   520  4    length of the uncompressed body
//   524  ...  the body compressed by BrpCoder (4096-byte ring)
// Body (one archive): int 1, int m_nDocFlag, then the data manager, the
// input manager, the sheet manager's page state, the drawing options and
// the calculation manager.

#include "Velmo2010/shell/SurmoWaitDlg.h"
#include "VelmoUI/option/OptionHost.h"

#include <mfc/CmdTable.h>
#include <mfcwnd/Document.h>

#include <concepts>
#include <functional>

class CDataManage;
class CGeneralBaseStd;
class CVelmoCalcStd;
class CVelmoDrawStd;
class COptionStd;
class CShareWidthHexmoStd;
class CSharvoStd;
class CVelmoOutCalcStd;
class CVelmoOutBMStd;
class CTStandard;

class CVelmoDoc : public CDocument
{
public:
	static constexpr double kFormatVersion = 2006.081006;
	static constexpr long kBuildNumber = 1;
	static constexpr int kHeaderBlockSize = 512;
	static constexpr int kBodyBufferSize = 4096;
	static constexpr int kCompressCandidates = 1024;
	static constexpr int kBrxVersion = 15;
	static constexpr int kSheetKinds = 18;

	CVelmoDoc();
	~CVelmoDoc() override;

	BOOL OnNewDocument() override;
	void OnCloseDocument() override;
	void DeleteContents() override;
	void Serialize(CArchive& ar) override;
	void SerializeBody(CArchive& ar);
	BOOL BackupProjectFile(const CString& sPath, BOOL bLoading);
	BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
	// Writes "AutoSave.brp" in the user's folder; path, title and modified
	// flag stay as they are.  FALSE when it could not be written.
	BOOL AutoSave();

	// The 512-byte header block this program writes.
	static void BuildHeaderBlock(unsigned char block[kHeaderBlockSize]);
	// The name Save As proposes for an untitled document.
	static CString ProposedFileName(const CString& sTitle);
	// Points the process-wide pointers (configuration object of the base
	// drawing library, number-text flags) at this document again, after a
	// document that was built for a failed open has gone.
	void ApplyProcessState();

	// Called when the document closes (the frame empties its workspace).
	static std::function<void(CVelmoDoc*)> s_onClose;

	// The document's own commands (Save, Save As), then the module tables.
	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
	// The module managers' command tables, asked after the view's and before
	// the frame's, in the order they were registered.  Every manager with
	//     const CCmdTable* GetCmdTable() const;
	// is registered when the document creates it, in the order of creation;
	// a table registered from elsewhere leaves before its owner goes.  All
	// leave before the managers are deleted.
	void RegisterCmdTable(const CCmdTable* pTable) { m_moduleCmds.Register(pTable); }
	void UnregisterCmdTable(const CCmdTable* pTable) { m_moduleCmds.Unregister(pTable); }
	int GetCmdTableCount() const { return m_moduleCmds.GetCount(); }
	// A manager's table, or null for a manager that answers no command.
	template <class TManager>
	static const CCmdTable* ModuleCmdTable(const TManager* p)
	{
		if constexpr (requires { { p->GetCmdTable() } -> std::convertible_to<const CCmdTable*>; })
			return p != nullptr ? p->GetCmdTable() : nullptr;
		else
			return nullptr;
	}

	CStringArray m_arrSheetTitle;
	CDataManage* m_pDataManage = nullptr;
	CGeneralBaseStd* m_pGeneralBaseStd = nullptr;
	CVelmoCalcStd* m_pCalcStd = nullptr;
	CVelmoDrawStd* m_pDrawStd = nullptr;
	COptionStd* m_pOptionStd = nullptr;
	// The drawing option page the option sheet opens on next (not stored).
	int m_nSavedOptionPage = 0;
	// What the option sheet reaches of this document.
	COptionHost m_optionHost;
	CShareWidthHexmoStd* m_pHexmoLink = nullptr;
	int m_nDocFlag = 1;
	BOOL m_bStarted = FALSE;
	BOOL m_bMoveMode = FALSE;
	CObArray m_arrOwned;
	int m_nBrxVersion = kBrxVersion;
	CSharvoStd* m_pSharvoStd = nullptr;
	CVelmoOutCalcStd* m_pOutCalcStd = nullptr;
	CVelmoOutBMStd* m_pOutBMStd = nullptr;
	CSurmoWaitDlg m_dlgLinWait;

private:
	void CreateModuleManagers();
	void RegisterModuleCommands();
	void DestroyModuleManagers();
	void LoadSymbolStoreOnce();

	CTStandard* m_pTStandard = nullptr;
	CCmdTableChain m_moduleCmds;
};
