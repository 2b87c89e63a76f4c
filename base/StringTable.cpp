/*
 * Holds the program's Italian texts by number and hands them out, translated when a translator is
 * installed. LoadStr asks ItalianText, which searches the constant table by bisection; an unknown
 * id ends there with an empty string, while a text that is found goes to the translator together
 * with its id. The search depends on the table's order, which is therefore checked while
 * compiling. The translator is the one piece of state that changes at run time, and a change
 * affects later calls of LoadStr, not strings already returned.
 */
#include "base/StringTable.h"

#include <algorithm>

namespace {

// The filter list of the image file dialogs (ids 101 and 102 share it).
constexpr char ImageFilters[] =
    "EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|"
    "EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|"
    "EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*";

// A new entry goes where its id belongs, not at the end. Ids must rise strictly but may leave
// gaps, as from 402 to 407. The named constants obey the same rule: IdProgramTitleLinux stands
// between 501 and 528, so its value must lie in 502 to 527. Adjacent literals within an entry are
// joined without a separator, so a text split in mid-sentence needs its space inside one of the
// pieces, as 1970 has after "essere di". Marks such as %1 are ordinary characters here, and
// LoadStr does not fill them in.
constexpr StringTableEntry Entries[] = {
    {101, ImageFilters},
    {102, ImageFilters},
    {209, "Selezione EPROM Originale"},
    {210, "Selezione EPROM Modificata"},
    {214, "Salvataggio EPROM modificata"},
    {223, "Salvataggio EPROM originale"},
    {400, "Tipo"},
    {401, "Nome"},
    {402, "Dimensione"},
    {407, "Data e Ora"},
    {411, "Operazione completata"},
    {500, "TRV2004 per Windows"},
    {501, "versione"},
    {IdProgramTitleLinux, "TRV2004 per Linux"},
    {528, "Italiano"},
    {530, "Cartella"},
    {605, "Riavviare il programma per rendere effettive le modifiche"},
    {709, "Occorre prima selezionare un file"},
    {712, "Il file selezionato ha una lunghezza non valida per l'operazione richiesta."},
    {721, "File già esistente. Confermi sovrascrittura?"},
    {722, "File firmware errato o mancante"},
    {724, "Confermi la cancellazione COMPLETA di TREVALION?"},
    {813, "Memoria insufficiente per l'operazione richiesta"},
    {839, "Inserire la descrizione (max 16 caratteri)."},
    {840, "La descrizione contiene caratteri che il dispositivo non può mostrare."},
    {841, "Il file è stato salvato, ma la sua descrizione non è stata memorizzata:"},
    {950, "TREVALION"},
    {951, "timeout [1]"},
    {952, "checksum errato [2]"},
    {953, "lunghezza errata [3]"},
    {954, "parametro non valido [4]"},
    {955, "errore durante la cancellazione di Data Flash [5]"},
    {956, "errore durante la scrittura su Data Flash [6]"},
    {957, "errore durante la lettura di Data Flash [7]"},
    {958, "indirizzo errato [8]"},
    {959, "lunghezza pacchetto non conforme [9]"},
    {960, "checksum Data Flash errato [10]"},
    {961, "errore comunicazione [11]"},
    {962, "errore comunicazione [12]"},
    {963, "codice lingua non valido [13]"},
    {964, "seed/key [14]"},
    {1000, "Errore generico #"},
    {1001, "Errore di comunicazione (checksum)"},
    {1002, "Timeout"},
    {1003, "Linea 485 occupata"},
    {1004, "Errore di trasmissione"},
    {1005, "Errore durante l'apertura della porta seriale"},
    {1006, "Errore in ricezione"},
    {1007, "Operazione interrotta dall'utente"},
    {1008, "Pacchetto risposta inconsistente"},
    {1009, "Dispositivo non allineato"},
    {1100, "Presente"},
    {1101, "Assente"},
    {1104, "Dispositivo non collegato"},
    {1106, "Lettura in corso ..."},
    {1107, "Programmazione in corso ..."},
    {1108, "Verifica in corso ..."},
    {1109, "Ricerca del dispositivo su"},
    {1110, "Porta occupata da un altro programma:"},
    {1111, "Lettura dei dati del dispositivo in corso ..."},
    {1112, "Ispezione in corso ..."},
    {1113, "Cancellazione dell'immagine in corso ..."},
    {1114, "Cambio della lingua del dispositivo in corso ..."},
    {1115, "La cancellazione in corso potrebbe essere stata completata: ripetere l'ispezione."},
    {1210, "Confermi le modifiche apportate ai dati?"},
    {1214, "I dati contenuti in memoria verranno cancellati: vuoi continuare?"},
    {1242, "Confermi la cancellazione del file?"},
    {1243, "Confermi la trasmissione del file modificato?"},
    {1244, "ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?"},
    {1245, "ATTENZIONE: la trasmissione del file originale e' IRREVERSIBILE. Confermi?"},
    {1505, "Cancellazione Flash EPROM in corso ..."},
    {1507, "Cancellazione terminata correttamente"},
    {1509, "Programmazione Flash EPROM in corso ..."},
    {1511, "Programmazione effettuata correttamente"},
    {1513, "Cancellazione TREVALION in corso ..."},
    {1600, "E' necessario trasmettere il file Originale da PC a TREVALION"},
    {1601, "E' necessario trasmettere il file Originale dalla centralina al TREVALION"},
    {1700, "Driver mappe"},
    {1701, "Driver mappe (utente)"},
    {1702, "EPROM Originale"},
    {1703, "EPROM Modificata"},
    {1704, "EPROM Mix"},
    {1705, "EPROM da download"},
    {1706, "Memo indirizzi"},
    {1707, "Incrementi mappa"},
    {1708, "Dati mappa"},
    {1709, "Incrementi (Esa)"},
    {1710, "Dati (Esa)"},
    {1711, "Incrementi (Grafica)"},
    {1712, "Dati (Grafica)"},
    {1713, "EPROM 27C512"},
    {1714, "EPROM 8-bit L"},
    {1715, "EPROM 8-bit H"},
    {1716, "EPROM 16-bit"},
    {1717, "EPROM codificata Siemens"},
    {1718, "EPROM decodificata"},
    {1719, "EPROM con checksum corretta"},
    {1720, "EPROM EDC16"},
    {1721, "EPROM con taglia/incolla"},
    {1722, "File di differenze"},
    {1723, "EPROM duplicata"},
    {1724, "Firmware TREVALION"},
    {1725, "EPROM codificata BCB"},
    {1726, "EPROM Alcool"},
    {1800, "Impossibile leggere il file"},
    {1801, "Impossibile creare il file"},
    {1802, "File"},
    {IdReasonNotFound, "File o cartella inesistente"},
    {IdReasonNoPermission, "Accesso negato"},
    {IdReasonDiskFull, "Disco pieno"},
    {IdReasonReadOnly, "Il disco è di sola lettura"},
    {IdReasonExists, "Esiste già un file o una cartella con questo nome"},
    {IdReasonBusy, "File o dispositivo in uso"},
    {IdReasonNotRegularFile, "Non è un file normale"},
    {IdReasonIsFolder, "È una cartella"},
    {IdReasonNotFolder, "Non è una cartella"},
    {IdReasonFolderNotEmpty, "La cartella non è vuota"},
    {IdReasonNameTooLong, "Nome troppo lungo"},
    {IdReasonInputOutput, "Errore di lettura o scrittura sul disco"},
    {IdReasonLargerThan, "Più grande di"},
    {IdReasonFileEmpty, "Il file è vuoto"},
    {IdReasonLargerThanDevice, "È più grande di %1 byte, più di quanto un dispositivo accetti"},
    {IdReasonChangedWhileRead, "Il file è cambiato durante la lettura"},
    {IdDiscardReadImage,
     "L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?"},
    {IdSettingsUnreadable, "Impostazioni illeggibili"},
    {IdSettingsLine, "riga"},
    {IdHiveNotRegedit, "non è un file di registro REGEDIT4"},
    {IdHiveBadKeyLine, "riga di chiave malformata"},
    {IdHiveKeyOutsideRoot, "chiave fuori da"},
    {IdHiveValueOutsideKey, "valore fuori da una chiave"},
    {IdHiveBadValueLine, "riga di valore malformata"},
    {IdHiveBadData, "dati malformati del valore"},
    {IdSettingsWrongType, "Tipo di dato non valido per"},
    {IdSettingsOutOfRange, "Valore non valido per"},
    {1900,
     "Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile."},
    {1901,
     "Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo."},
    {1902, "Righe illeggibili nel registro delle operazioni"},
    {1910, "Collegamento"},
    {1911, "Ispezione"},
    {1912, "Lettura"},
    {1913, "Scrittura"},
    {1914, "Cancellazione"},
    {1915, "Cancellazione totale"},
    {1916, "Lingua"},
    {1917, "Codifica"},
    {1918, "Aggiornamento firmware"},
    {1920, "Data e ora"},
    {1921, "Durata (ms)"},
    {1922, "Operazione"},
    {1923, "Esito"},
    {1924, "Messaggio"},
    {1925, "Interrotta"},
    {1926, "Operatore"},
    {1927, "Computer"},
    {1928, "Programma"},
    {1929, "Porta"},
    {1930, "Hardware"},
    {1931, "Firmware"},
    {1932, "Famiglia"},
    {1933, "Dispositivo"},
    {1934, "Slot"},
    {1935, "File"},
    {1936, "Dimensione"},
    {1937, "SHA-256 del file"},
    {1938, "SHA-256 dei dati"},
    {1939, "Descrizione"},
    {1940, "Targa"},
    {1941, "Telaio (VIN)"},
    {1942, "Km"},
    {1943, "Riferimento cliente"},
    {1944, "Originale"},
    {1945, "Modificato #1"},
    {1946, "Modificato #2"},
    {1947, "Modificato #3"},
    {1950, "sì"},
    {1960, "Immagini identiche"},
    {1961, "Stessa base, regioni modificate:"},
    {1962, "Base diversa: le immagini non vengono dallo stesso originale"},
    {1970, "Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di "
           "un'altra auto."},
    {1971, "L'originale di questo TREVALION, come è stato letto o scritto l'ultima volta:"},
    {1972, "Scrivere comunque? Lo slot viene cancellato prima della scrittura."},
    {1973, "Eliminare dal registro delle operazioni le voci precedenti a questo momento?"},
    {1974, "Voci da eliminare:"},
    {1975, "Voci eliminate dal registro delle operazioni:"},
    {1976, "Pacchetto per l'assistenza scritto: %1"},
    {2000, "Uso:"},
    {2001,
     "Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di\n"
     "TRV2004. trvctl COMMAND --help mostra un solo comando."},
    {2002, "Comandi:"},
    {2003,
     "Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU\n"
     "per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell'installazione),\n"
     "con * sulla lingua attuale."},
    {2004,
     "Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un'immagine, con le descrizioni di\n"
     "quelli modificati."},
    {2005, "Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L'immagine va in un file temporaneo "
           "accanto\n"
           "a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun "
           "file, e un\n"
           "FILE esistente è sostituito solo da un'immagine intera. Con FILE - l'immagine va sullo standard\n"
           "output, mai su un terminale."},
    {2006,
     "Scrive FILE nello slot SLOT con le regole della trasmissione della finestra: il dispositivo indica la\n"
     "parte del file che vuole, i blocchi di 0xFF sono saltati, i blocchi uniformi viaggiano come un solo\n"
     "comando di riempimento e il dispositivo controlla la somma della parte alla chiusura dello slot. Gli\n"
     "slot modificati (mod1..mod3) richiedono --description (da 1 a 16 caratteri) e un originale già sul\n"
     "dispositivo; l'originale (ori) si può scrivere solo se il dispositivo non ne ha e la sua ECU lo\n"
     "consente. Con FILE - l'immagine viene letta dallo standard input (la conferma richiede allora --yes).\n"
     "Chiede conferma se manca --yes. Prima di scrivere uno slot modificato confronta FILE con l'originale\n"
     "del dispositivo che il registro delle operazioni conosce: se non ne viene (un file di un'altra auto)\n"
     "chiede di nuovo conferma, e con --yes rinuncia senza --force.\n"
     "  --description TEXT  la descrizione di uno slot modificato\n"
     "  --verify            rilegge lo slot e lo confronta con FILE, indicando il primo offset diverso\n"
     "                      (la somma a 16 bit del dispositivo non vede errori che si compensano)\n"
     "  --force             scrive anche un file che non viene dall'originale del dispositivo"},
    {2007,
     "Cancella l'immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes."},
    {2008,
     "Cancella l'intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di\n"
     "accesso dell'installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes."},
    {2009,
     "Senza operando elenca le lingue del dispositivo (quelle della classe dell'installazione) per indice,\n"
     "con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.\n"
     "Chiede conferma se manca --yes."},
    {2010,
     "Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi\n"
     "da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della\n"
     "sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se\n"
     "manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un\n"
     "firmware funzionante."},
    {2011,
     "Legge ogni slot che contiene un'immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,\n"
     "mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com'è) e manifest.txt con la data (UTC),\n"
     "la porta, l'identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e\n"
     "descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR "
     "solo\n"
     "a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR "
     "che\n"
     "esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo."},
    {2012,
     "Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo\n"
     "offset diverso (o dove finisce il più corto) e termina allora con stato 1."},
    {2013,
     "Elenca la mappa delle porte (COMn e il percorso del suo dispositivo) con ciò che il sistema dice di\n"
     "ogni porta senza aprirla: assente, permesso negato, non è una porta seriale o presente; e se è\n"
     "collegato un adattatore FTDI per il canale USB. Sotto una porta: il suo nome stabile in\n"
     "/dev/serial/by-id (da usare nella mappa delle porte, resta lo stesso in qualunque presa) e, per un\n"
     "adattatore USB, i suoi id di vendor e prodotto, produttore, nome del prodotto e numero di serie. Con\n"
     "--probe apre ogni porta un istante per sapere se è utilizzabile o occupata da un altro processo\n"
     "(aprire una porta seriale alza DTR e RTS, il che può resettare una scheda collegata). Non richiede un\n"
     "dispositivo."},
    {2014,
     "Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con\n"
     "il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce."},
    {2015, "Slot: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).\n"
           "I messaggi del dispositivo e del collegamento iniziano con il loro codice di risultato.\n"
           "\n"
           "Stato di uscita:\n"
           "  0  successo\n"
           "  1  un errore del dispositivo o del collegamento\n"
           "  2  uso errato\n"
           "  3  un file che non si può leggere o scrivere (o che il dispositivo non accetta)\n"
           "  4  rifiutato a una conferma\n"
           "\n"
           "Opzioni:\n"},
    {2016, "Gestisce le immagini ECU di un dispositivo Trevalion dalla sua finestra; trvctl fa lo stesso "
           "lavoro da\n"
           "un terminale o da uno script.\n"
           "  -h, --help  mostra questo testo ed esce\n"
           "  --version   mostra la versione ed esce\n"
           "Le altre opzioni sono quelle di Qt (per esempio -platform).\n"},
    {2017, "  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come\n"
           "                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, "
           "poi su USB\n"},
    {2018, "  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come "
           "\\\\.\\COM7, o usb;\n"
           "                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB\n"},
    {2019,
     "  --trace FILE  aggiunge a FILE una traccia del collegamento per l'assistenza: la porta aperta, ogni\n"
     "                frame inviato (>) e ricevuto (<) in esadecimale con l'ora, e ogni codice di risultato\n"
     "                (=); il codice di accesso e la chiave sono mascherati (**)\n"
     "  --yes         risponde sì a ogni conferma\n"
     "  --json        stampa un oggetto JSON sullo standard output, anche per un errore\n"
     "  -h, --help    mostra questo testo; trvctl COMMAND --help mostra quello di un comando\n"
     "  --version     mostra la versione\n"
     "\n"},
    {2020, "all'opzione %1 manca il valore"},
    {2021, "l'opzione %1 non accetta un valore"},
    {2022, "opzione sconosciuta %1"},
    {2023, "comando sconosciuto %1"},
    {2024, "nessun comando indicato"},
    {2025, "%1 vale solo per il comando %2"},
    {2026, "manca un operando per %1; uso: trvctl %2"},
    {2027, "troppi operandi per %1; uso: trvctl %2"},
    {2028, "Provare 'trvctl --help'."},
    {2029, "slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3"},
    {2030, "si può cancellare solo un'immagine modificata: mod1, mod2 o mod3"},
    {2031, "--port %1: le porte vanno da COM1 a COM255"},
    {2032, "--port %1: indicare COMn, il percorso di un dispositivo o usb"},
    {2033, "COM%1 non è nella mappa delle porte"},
    {2034, "la linea non si può impostare"},
    {2035, "Impossibile scrivere su %1"},
    {2036, "il dispositivo contiene già un'immagine originale"},
    {2037, "verifica: lo slot contiene %1 byte, meno della parte scritta"},
    {2038, "verifica: lo slot differisce da %1 all'offset %2"},
    {2039, "verificato"},
    {2040, "verifica: lo slot %1 differisce da %2 all'offset %3"},
    {2041, " (lo slot contiene %1 byte, il file %2)"},
    {2042, "verificato: lo slot %1 e %2 sono identici (%3 byte)"},
    {2043, "firmware %1: si può cancellare solo il dispositivo standard"},
    {2044, "il dispositivo non offre la lingua %1; trvctl language le elenca"},
    {2045, "%1: %2 byte"},
    {2046, "rifiutato: nulla è stato modificato"},
    {2047, "s/N"},
    {2048, "s,si,sì"},
    {2049, "assente"},
    {2050, "permesso negato"},
    {2051, "occupata da un altro processo"},
    {2052, "utilizzabile"},
    {2053, "non utilizzabile"},
    {2054, "non è una porta seriale"},
    {2055, "presente"},
    {2056, "entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo"},
    {2057, "adattatore FTDI collegato"},
    {2058, "nessun adattatore FTDI collegato"},
    {2059, "numero di serie %1"},
    {2060, "%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto"},
    {2061, "Impossibile creare la cartella %1: %2"},
    {2062, "il backup incompleto è stato rimosso: %1 non è stato creato"},
    {2063, "Impossibile rinominare %1 in %2: %3"},
    {2064, "OK"},
    {2065, "DIVERSO"},
    {2066, "ILLEGGIBILE"},
    {2067, "%1 di %2 file non corrispondono"},
    {2068, "%1 non è un elenco di SHA-256 valido"},
    {2069, "Impossibile scrivere sullo standard output: %1"},
    {2070, "lo standard output è un terminale: un'immagine non viene mai scritta su un terminale"},
    {2071, "Impossibile leggere lo standard input: %1"},
    {2072, "--json non si può usare con l'immagine sullo standard output"},
    {2073, "errore imprevisto"},
    {2074, "driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile"},
    {2075, "un file normale"},
    {2076, "una cartella"},
    {2077, "una FIFO"},
    {2078, "un socket"},
    {2079, "un dispositivo a blocchi"},
    {2080, "un dispositivo che non è un terminale"},
    {2081,
     "Ambiente:\n"
     "  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle\n"
     "                   porte, il codice di accesso e la classe di lingua\n"
     "  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di\n"
     "                             TRV2004; C e POSIX danno l'inglese\n"},
    {2082,
     "Impostazioni:\n"
     "  la chiave di registro HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004 (o la stessa chiave sotto\n"
     "  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei\n"
     "  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.\n"},
    {2083,
     "Attende che un dispositivo risponda su una porta della mappa delle porte o sull'adattatore USB, e ne\n"
     "stampa la porta (COMn o USB). Il dispositivo è cercato subito, ogni volta che compare una porta della\n"
     "mappa o un adattatore FTDI, e inoltre ogni 5 s; le porte occupate da un altro programma non vengono\n"
     "toccate. Termina con stato 1 se nessuno risponde entro S secondi (predefinito: nessun limite) o a "
     "Ctrl+C.\n"
     "Per gli script: trvctl wait --timeout 60 && trvctl backup DIR\n"
     "  --timeout S  rinuncia dopo S secondi (un numero decimale)"},
    {2084,
     "Elenca il registro delle operazioni, dalla più vecchia: ogni operazione su un dispositivo fatta da\n"
     "TRV2004 e da trvctl su questo computer per questo utente, con l'ora (locale), l'esito, lo slot e il "
     "file.\n"
     "Con --json le voci come il registro le conserva; con --csv una tabella per un foglio di calcolo.\n"
     "  --since DATA    le voci da DATA (AAAA-MM-GG, ora locale) in poi\n"
     "  --until DATA    le voci fino a DATA compresa\n"
     "  --search TESTO  le voci il cui file, descrizione, famiglia, dispositivo o veicolo contiene TESTO\n"
     "  --sha256 HASH   le voci il cui file o i cui dati hanno questo SHA-256 (o uno che inizia così)\n"
     "  --csv           valori separati da virgole; ';' e un byte-order mark dove il separatore decimale è\n"
     "                  la virgola\n"
     "  --delete-before DATA  elimina le voci precedenti a DATA (chiede conferma se manca --yes)\n"
     "  --keep-months N       da ora conserva solo le voci degli ultimi N mesi (0: per sempre); le più\n"
     "                        vecchie sono eliminate subito e alla prima operazione di ogni sessione"},
    {2085,
     "Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa\n"
     "(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file "
     "più\n"
     "lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto."},
    {2086, "scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque"},
    {2087, "--keep-months: un numero di mesi da 0 (per sempre) a 1200"},
    {2088, "Il registro delle operazioni conserva le voci per sempre."},
    {2089, "Il registro delle operazioni conserva le voci degli ultimi %1 mesi."},
    {2090, "le date si scrivono AAAA-MM-GG:"},
    {2091, "--delete-before e --keep-months non si usano insieme"},
    {2096, "--timeout %1: indicare un numero di secondi"},
    {2120,
     "Raccoglie in un file zip nella cartella DIR ciò che serve all'assistenza: le versioni del programma e\n"
     "del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle\n"
     "operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che\n"
     "TRV2004_TRACE indica alla finestra). Non richiede un dispositivo."},
    {2122,
     "VEHICLE: i dati dell'auto sul banco, scritti nelle voci del registro delle operazioni e cercati da\n"
     "journal --search:\n"
     "  --plate TEXT     la targa\n"
     "  --vin TEXT       il numero di telaio (VIN)\n"
     "  --km N           i chilometri\n"
     "  --customer TEXT  il riferimento del cliente"},
    {2123, "%1 vale solo per i comandi read, write e backup"},
    {IdDeviceUnplugged, "Dispositivo scollegato:"},
    {IdWaitingForDevice, "In attesa del dispositivo: collegamento automatico attivo"},
    {IdLinkedAutomatically, "Collegato automaticamente:"},
};

// Checks that the table is in strictly rising order. Being constexpr, it can run inside the
// static_assert below, so the check costs nothing when the program starts. Comparing neighbours is
// enough: if each id is smaller than the next, the whole table is sorted and no id occurs twice.
constexpr bool OrderedById() {
    // Starts at 1 because each step looks back at the entry before it. The comparison rejects
    // equal ids as well as falling ones: 101 followed by 102 passes, while 101 followed by 101 or
    // by 100 fails. Equal ids must not pass, since the search would find the first of them and the
    // second text could never be shown.
    for (std::size_t i = 1; i < std::size(Entries); ++i)
        if (Entries[i - 1].id >= Entries[i].id)
            return false;
    // Reached when no neighbouring pair broke the order; a table of a single entry would also get
    // here, without a comparison.
    return true;
}
// Stops the build when an entry is misplaced or an id is used twice. Without this check the
// mistake would surface at run time as a text that is missing or wrong, since a bisection over an
// unsorted table can step past an entry that is there. It also covers the ids defined as constants
// elsewhere: changing one to a value that no longer fits its row's place fails here.
static_assert(OrderedById(), "string table entries must be ordered by id");

// Gives access to the one installed translator. The reference lets SetStringTranslator assign to
// the same object that LoadStr reads. No lock guards it, so a translator must not be replaced
// while another thread is loading a text.
StringTranslator& Translator() {
    // Built on the first call rather than at program start, so a text can be loaded, or a
    // translator installed, from another file's static initialization whatever the order of the
    // files. It begins empty, which LoadStr takes to mean that Italian is wanted.
    static StringTranslator translator;
    return translator;
}

} // namespace

// Gives a view of the whole table for callers that go through all texts instead of asking for one
// id. The entries come in rising id order and hold the Italian source texts; the translator is not
// applied to them.
std::span<const StringTableEntry> StringTableEntries() {
    // The array converts to a span that carries its own length, so nothing is copied and no count
    // has to be kept in step with the table. The view stays valid for the whole run because the
    // table has static storage.
    return Entries;
}

// Finds the untranslated text of an id. Null means that the table has no such id, which keeps a
// missing entry distinct from one whose text is empty. The pointer leads to constant data of the
// program: it stays valid until exit and must not be freed.
const char* ItalianText(int id) {
    // lower_bound gives the first entry whose id is not less than the one sought, halving the
    // range at each step. For 402 that is the entry itself; for 403, which the table lacks, it is
    // 407; for an id above the last it is the end. The comparison takes the entry first and the
    // key second, as lower_bound passes them.
    auto it = std::lower_bound(std::begin(Entries), std::end(Entries), id,
                               [](const StringTableEntry& e, int key) { return e.id < key; });
    // The position found is just where the id would belong, so the id must still be compared: 403
    // stops at 407 and gives null instead of that neighbour's text. The test for the end has to
    // come first, because there is no entry to read at that position.
    return it != std::end(Entries) && it->id == id ? it->italian : nullptr;
}

// Gives the text to show for an id, in the translator's version if there is one. An unknown id
// gives an empty string, not an error, and callers build on that: TableReason passes it on, and
// ErrorReason then uses the system's message. Without a translator, LoadStr(1002) gives "Timeout"
// and LoadStr(403) gives the empty string. The result is a string of its own, which the caller may
// keep or change without touching the table.
std::string LoadStr(int id) {
    // The lookup comes before the translator is considered, so an id must have an Italian entry
    // even if a translator knows it. The null test that follows is also needed for the last
    // return, since a std::string must not be built from a null pointer.
    const char* italian = ItalianText(id);
    if (!italian)
        return {};
    // Tested on each call, so a translator installed later takes effect with the next text, and an
    // empty one is not called. It receives both the id and the Italian text, and can look up by
    // either. Its answer is returned unchanged: if it has no translation, the choice of what to
    // show is its own, because nothing here goes back to the Italian afterwards.
    if (Translator())
        return Translator()(id, italian);
    // Copies the literal into the returned string; this is the path taken until a translator is
    // installed.
    return italian;
}

// Installs the function that LoadStr passes its texts through, replacing the previous one; an
// empty translator brings back Italian. Strings loaded earlier stay in the language they were
// loaded in, so whatever shows them has to load them again after a change. Anything the translator
// refers to must live as long as it is installed.
void SetStringTranslator(StringTranslator translator) {
    // The parameter is already this function's own copy, so it is moved rather than copied a
    // second time into the shared object.
    Translator() = std::move(translator);
}
