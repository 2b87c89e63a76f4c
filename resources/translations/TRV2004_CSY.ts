<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Elektronika pro automobily</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Itálie</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Odkaz na webové stránky BRUMANTIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FBackDoor</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>PalInitDlg</name>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Zvolte rodinu, do které řídicí jednotka patří</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Vyberte firmware z nabízených</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Stiskněte tlačítko</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMOVÁNÍ</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> POZOR: NEVRATNÁ operace</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(kromě Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Volba údajů </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Rodina ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programování není nutné</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>E' stata richiesta la codifica della famiglia:</source>
        <translation>Bylo požádáno o kódování rodiny:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; vzdát se</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>DEFINITIVNÍ potvrzení &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Průběh komunikace</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Stav průběhu </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>101</comment>
        <translation>Originální EPROM (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Upravené EPROM (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM pro alkohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>Originální EPROM (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Upravené EPROM (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM pro alkohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Výběr originální EPROM</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Výběr upravené EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Uložení upravené EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Uložení originální EPROM</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operace dokončena</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 pro Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>verze</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Česko</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Restartujte program, aby se změny projevily</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Nejprve je nutné vybrat soubor</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>Vybraný soubor má pro požadovanou operaci neplatnou délku.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Soubor již existuje. Potvrzujete přepsání?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Soubor firmwaru je chybný nebo chybí</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Potvrzujete ÚPLNÉ vymazání TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Nedostatek paměti pro požadovanou operaci</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Zadejte popis (max. 16 znaků).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>Popis obsahuje znaky, které zařízení nedokáže zobrazit.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>Soubor byl uložen, ale jeho popis nebyl uložen:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>časový limit vypršel [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>chybný kontrolní součet [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>chybná délka [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>neplatný parametr [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>chyba při mazání Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>chyba při zápisu do Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>chyba při čtení Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>chybná adresa [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>nevyhovující délka paketu [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>chybný kontrolní součet Data Flash [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>chyba komunikace [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>chyba komunikace [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>neplatný kód jazyka [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Obecná chyba #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Chyba komunikace (kontrolní součet)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Časový limit vypršel</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Linka RS-485 je obsazena</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Chyba přenosu</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Chyba při otevírání sériového portu</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Chyba při příjmu</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operace byla přerušena uživatelem</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Nekonzistentní paket odpovědi</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Zařízení není synchronizováno</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Obsazeno</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Probíhá čtení ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Probíhá programování ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Probíhá ověřování ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Hledání zařízení na</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Port používá jiný program:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Probíhá čtení údajů zařízení ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Probíhá kontrola ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Probíhá mazání obrazu ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Probíhá změna jazyka zařízení ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>Probíhající mazání mohlo být dokončeno: proveďte kontrolu znovu.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Potvrzujete změny provedené v datech?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Data v paměti budou vymazána: chcete pokračovat?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Potvrzujete smazání souboru?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Potvrzujete přenos upraveného souboru?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>POZOR: data v paměti budou nahrazena. Potvrzujete?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>POZOR: přenos originálního souboru je NEVRATNÝ. Potvrzujete?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Probíhá mazání Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Mazání bylo úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Probíhá programování Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programování bylo úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Probíhá mazání TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Originální soubor je nutné přenést z PC do TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Originální soubor je nutné přenést z řídicí jednotky do TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Ovladač map</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Ovladač map (uživatel)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>Originální EPROM</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>Upravená EPROM</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM Mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>Stažená EPROM</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Poznámky k adresám</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Přírůstky mapy</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Data mapy</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Přírůstky (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Data (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Přírůstky (Graf)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Data (Graf)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8bit L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8bit H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16bit</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>Kódovaná EPROM Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>Dekódovaná EPROM</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM s opraveným kontrolním součtem</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM s vyjmutím/vložením</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Soubor rozdílů</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>Duplikovaná EPROM</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>Kódovaná EPROM BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM pro alkohol</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Nelze číst soubor</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Nelze vytvořit soubor</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 pro Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>Disk je pouze pro čtení</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Soubor nebo složka s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Soubor nebo zařízení se používá</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>Je to složka</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Není to složka</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>Složka není prázdná</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Název je příliš dlouhý</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Chyba čtení nebo zápisu na disk</translation>
    </message>
    <message>
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>Obraz načtený z TREVALIONu nebyl uložen a bude ztracen. Pokračovat bez uložení?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Operace pokračují: záznamy deníku zůstávají v paměti a budou zapsány, jakmile to bude možné.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>Deník operací byl poškozen: byl odložen a byl založen nový.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Nečitelné řádky v deníku operací</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Smazání</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Úplné vymazání</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Kódování</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Trvání (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Program</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>1930</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>1931</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia</source>
        <comment>1932</comment>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 souboru</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 dat</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>SPZ</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Podvozek (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Označení zákazníka</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>ano</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Shodné obrazy</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Stejný základ, změněné oblasti:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Zařízení odpojeno:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Čekání na zařízení: automatické připojení zapnuto</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Automaticky připojeno:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Jiný základ: obrazy nepocházejí ze stejného originálu</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: návrh a programování Lorenzo Ferraresi s týmem BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Deník operací</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Hledat soubor, popis, rodinu, zařízení, SPZ</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Otevřít složku souboru</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Všechny operace</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Všechny výsledky</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Úspěšné</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Neúspěšné</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 z %2 záznamů</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Připojení|Zjistí přítomnost zařízení TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Aktualizace firmwaru|Provede NEVRATNOU aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Kontrola|Zjistí obsah paměti zařízení TREVALION</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Čtení|Stáhne paměť zařízení TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Zápis|Zapíše do paměti zařízení TREVALION vybraný soubor a nový popis</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Smazání</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Smazání|Odstraní z paměti zařízení TREVALION vybraný upravený soubor</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Výběr jazyka|Otevře okno pro výběr jazyka</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Parametry připojení </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Sériový port </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Připojeno k</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Stav připojení</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Verze </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia ECU</source>
        <translation>Rodina ECU</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Smazat Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Čtení TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Originál</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Upravený #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Upravený #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Upravený #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Zápis PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nový popis (upravené soubory)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Smazání upravených TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Upr. #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Upr. #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Upr. #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Odkaz na web BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programování</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Automatické připojení</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Deník operací</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Výběr souboru</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Oblast hledání:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>O úroveň výš</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Rozšířený popis</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Uložit rozšířený popis</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Vyberte požadovaný jazyk</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Stiskněte OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
</context>
</TS>
