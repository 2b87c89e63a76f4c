#pragma once

// The system's default locale as a Windows locale identifier. Locales of the interface languages give their
// identifiers (1040 Italian, 1033 US English, 1046 Brazilian Portuguese, 1029 Czech, 3082 Spanish, 1031
// German, 1036 French, 1038 Hungarian); any other gives 4096, an identifier that no language has.
unsigned SystemDefaultLcid();
