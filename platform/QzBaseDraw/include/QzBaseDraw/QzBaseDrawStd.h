#pragma once
// Process-wide state of the base drawing library: the configuration object
// that its drawing helpers read, and the CAD symbol store (the blocks of
// "QZCAD_Symbol.dxf"), filled once per process.

#include <mfc/Afx.h>

class CDavaro;
class CDelvoOptionStd;

class CQzBaseDrawStd
{
public:
	static CDelvoOptionStd* m_pDelvoOptionStd;
	// The symbol store (made on first use, lives for the process).
	static CDavaro* GetQzCadSymbolDom();
	// Whether the store has been filled from the symbol file in this process.
	static BOOL IsQzCadSymbolLoaded() { return m_bSymbolLoaded; }
	static void SetQzCadSymbolLoaded(BOOL b) { m_bSymbolLoaded = b; }
	// Whether the drawings use the CAD symbol blocks (the drawing options'
	// "QZCAD Block").
	static void SetUseQzCadBlock(BOOL b) { m_bUseQzCadBlock = b; }
	static BOOL IsUseQzCadBlock() { return m_bUseQzCadBlock; }

private:
	static BOOL m_bSymbolLoaded;
	static BOOL m_bUseQzCadBlock;
};
