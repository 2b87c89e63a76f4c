<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Eletrônica automotiva</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Itália</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Link para o site da BRUMANTIS</translation>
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
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Escolher a família à qual pertence a centralina</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Selecionar o firmware entre os propostos</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Pressionar o botão</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMAÇÃO</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ATENÇÃO: operação IRREVERSÍVEL</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(exceto Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Escolha dos dados </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Família ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programação desnecessária</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>E' stata richiesta la codifica della famiglia:</source>
        <translation>Foi pedida a codificação da família:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; desistir</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>confirmação DEFINITIVA &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Progresso da comunicação</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Andamento </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interromper</translation>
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
        <translation>EPROMs originais (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROMs modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROMs mix (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROMs álcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>EPROMs originais (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROMs modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROMs mix (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROMs álcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Seleção da EPROM original</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Seleção da EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Salvar EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Salvar EPROM original</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 para Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>versão</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Português</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Reinicie o programa para que as alterações tenham efeito</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>É necessário selecionar um arquivo primeiro</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>O arquivo selecionado tem um tamanho inválido para a operação solicitada.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Arquivo já existente. Confirma a substituição?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Arquivo de firmware incorreto ou ausente</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Confirma o apagamento COMPLETO do TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Memória insuficiente para a operação solicitada</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Digite a descrição (máx. 16 caracteres).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>A descrição contém caracteres que o dispositivo não pode mostrar.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>O arquivo foi salvo, mas sua descrição não foi armazenada:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>tempo esgotado [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>checksum incorreto [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>comprimento incorreto [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>parâmetro inválido [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>erro ao apagar a Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>erro ao gravar na Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>erro ao ler a Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>endereço incorreto [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>comprimento de pacote não conforme [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>checksum da Data Flash incorreto [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>erro de comunicação [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>erro de comunicação [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>código de idioma inválido [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Erro genérico #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Erro de comunicação (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Linha RS-485 ocupada</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Erro de transmissão</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Erro ao abrir a porta serial</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Erro na recepção</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operação interrompida pelo usuário</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Pacote de resposta inconsistente</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Dispositivo não sincronizado</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Dispositivo não conectado</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Leitura em andamento ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programação em andamento ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Verificação em andamento ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Procurando o dispositivo em</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Porta em uso por outro programa:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Lendo os dados do dispositivo ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspeção em andamento ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Apagando a imagem ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Alterando o idioma do dispositivo ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>O apagamento em andamento pode ter sido concluído: repita a inspeção.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Confirma as alterações feitas nos dados?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Os dados contidos na memória serão apagados: deseja continuar?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Confirma a exclusão do arquivo?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Confirma a transmissão do arquivo modificado?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ATENÇÃO: os dados contidos na memória serão substituídos. Confirma?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ATENÇÃO: a transmissão do arquivo original é IRREVERSÍVEL. Confirma?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Apagando a Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Apagamento concluído com sucesso</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programando a Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programação concluída com sucesso</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Apagando o TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>É necessário transmitir o arquivo Original do PC para o TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>É necessário transmitir o arquivo Original da ECU para o TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Driver de mapas</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Driver de mapas (usuário)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>EPROM original</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>EPROM modificada</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>EPROM lida do dispositivo</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Notas de endereços</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Incrementos do mapa</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Dados do mapa</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Incrementos (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Dados (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Incrementos (Gráfico)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Dados (Gráfico)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8 bits L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8 bits H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16 bits</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>EPROM codificada Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>EPROM decodificada</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM com checksum corrigido</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM com recortar/colar</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Arquivo de diferenças</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>EPROM duplicada</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>EPROM codificada BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM álcool</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Não é possível criar o arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 para Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>O disco é somente leitura</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Já existe um arquivo ou uma pasta com este nome</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Arquivo ou dispositivo em uso</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>A pasta não está vazia</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Nome muito longo</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Erro de leitura ou gravação no disco</translation>
    </message>
    <message>
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>A imagem lida do TREVALION não foi salva e será perdida. Continuar sem salvá-la?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>As operações continuam: as entradas do registro ficam na memória e serão gravadas assim que possível.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>O registro de operações estava danificado: foi posto de lado e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Linhas ilegíveis no registro de operações</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Apagamento total</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Duração (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Porta</translation>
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
        <translation>Família</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 do arquivo</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 dos dados</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Chassi (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Referência do cliente</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>sim</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Imagens idênticas</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Mesma base, regiões alteradas:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Dispositivo desconectado:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Aguardando o dispositivo: conexão automática ativa</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Conectado automaticamente:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Base diferente: as imagens não vêm do mesmo original</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: projeto e programação de Lorenzo Ferraresi, com a equipe BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operações</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Pesquisar arquivo, descrição, família, dispositivo, placa</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Abrir a pasta do arquivo</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Todas as operações</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Bem-sucedidas</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Malsucedidas</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 de %2 entradas</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Conexão|Detecta a presença do dispositivo TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Atualização do firmware|Executa o procedimento IRREVERSÍVEL de atualização do firmware</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspeção|Solicita ao TREVALION o conteúdo da memória</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Leitura|Faz o download da memória do TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Gravação|Grava na memória do TREVALION o arquivo selecionado e a nova descrição</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Exclusão|Remove da memória do TREVALION o arquivo modificado escolhido</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Seleção de idioma</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Seleção de idioma|Abre a janela de seleção de idioma</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Parâmetros de conexão </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Porta serial </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Estado da conexão</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Versão </translation>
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
        <translation>Família de ECU</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Atualização do Firmware</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Apagar Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Leitura TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modificado #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modificado #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modificado #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Gravação PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nova descrição (modificados)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Exclusão de modificados TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Mod #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Mod #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Mod #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Link para o site da BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Conexão automática</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operações</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Seleção de arquivo</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Examinar:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Descrição estendida</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Salvar descrição estendida</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Seleção do idioma</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Selecione o idioma desejado</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Pressione OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
